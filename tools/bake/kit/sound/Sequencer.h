#pragma once

#include "bake/kit/sound/Sound.h"

namespace kf::bake {

/// Plays one note, held for that long; it may ring on afterwards.
using Instrument = Sound (*)(float hertz, float seconds);

/// Turns written parts into sound. A part is a row of equal steps, in which `|` marks bars for the reader only.
struct Sequencer {
    float stepSeconds;

    /// Steps are parted by spaces: a note (`C4`, `F#3`, `Bb2`), a chord (`D3+F3+A3`), `-` to hold or `.` to rest.
    /// Throws on anything else.
    Sound notes(Instrument instrument, std::string_view part) const;
    /// Plays `figure` over each of `chords` in turn. In it a digit is that note of the chord, from 0, and `*` all of
    /// it.
    Sound accompany(Instrument instrument, std::string_view chords, std::string_view figure, int octaves = 0) const;
    /// One character to a step: `X` hard, `x` softer, `o` barely, `.` rest.
    Sound beats(const Sound& drum, std::string_view part) const;
};

} // namespace kf::bake
