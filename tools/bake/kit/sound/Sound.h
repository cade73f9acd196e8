#pragma once

#include "bake/kit/sound/Envelope.h"

#include <string_view>
#include <vector>

namespace kf::bake {

class Output;

/// Mono samples, and what can be done to them. Times are seconds, frequencies hertz and levels decibels below full
/// scale. Every treatment gives a new sound, so they chain.
class Sound {
public:
    static constexpr int rate = 24000;

    /// Silence.
    explicit Sound(float seconds = 0);

    std::vector<float> samples;

    float seconds() const { return float(samples.size()) / rate; }
    float peak() const;
    /// The level of the loudest fifth of a second, with the lows that an ear makes little of turned down.
    float loudness() const;

    /// Mixes `other` in, growing to hold it.
    Sound& add(const Sound& other, float at = 0, float gain = 1);

    Sound shaped(const Envelope& volume) const;
    /// Rises in `attack`, then falls to a third every `time`.
    Sound decayed(float time, float attack = 0.0004f) const;
    Sound faded(float in, float out) const;
    Sound lowpass(const Envelope& hertz, float resonance = 0.7f) const;
    Sound highpass(const Envelope& hertz, float resonance = 0.7f) const;
    Sound bandpass(const Envelope& hertz, float resonance = 1) const;
    /// Saturated: 1 is a slight warmth, 10 a fuzz. The result peaks at about 1.
    Sound driven(float amount) const;
    /// With `count` ever duller repeats, each `gain` times as loud as the last.
    Sound echoed(float delay, float gain, int count) const;
    /// In a room whose tail dies away in `time`.
    Sound reverberant(float time, float wet) const;
    /// Played faster and higher, or slower and lower.
    Sound atSpeed(float speed) const;
    Sound repeated(int times, float period) const;
    /// Cut or padded to that length.
    Sound lasting(float seconds) const;
    /// Exactly that long, with whatever rings on past the end wrapped round to the start, so that it loops.
    Sound looped(float seconds) const;
    /// Without the silence at its ends, and starting and ending at rest.
    Sound trimmed() const;
    Sound atLoudness(float level) const;

    /// Writes `Audio/<name>.wav` at that loudness, with the peaks rounded off short of full scale.
    void save(const Output& output, std::string_view name, float level) const;
};

struct Layer {
    Sound sound;
    /// What the layer's peak is brought to.
    float peak = 1;
    float at = 0;
};

Sound mix(std::initializer_list<Layer> layers);

} // namespace kf::bake
