/*
 * Reads music written as text and mixes it into one sound. Melodies and accompaniments are both
 * reduced to a list of steps of equal length, which perform() plays through the given instrument;
 * drum parts are read one character per step instead. Spaces and bars only separate and take no
 * time.
 */
#include "bake/kit/sound/Sequencer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace kf::bake {
namespace {

using Words = std::vector<std::string_view>;

// Empty pieces are dropped, so "C4 | E4" gives two words. The words are views into `text`, which
// must outlive them.
Words split(std::string_view text, std::string_view separators = " |")
{
    Words words;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

float pitchOf(std::string_view note, int octaves)
{
    // A letter's place in this string is its semitone above C: D is 2, F is 5, B is 11.
    const std::size_t letter = std::string_view("C D EF G A B").find(note.front());
    if (letter == std::string_view::npos || note.back() < '0' || note.back() > '8')
        throw std::runtime_error(std::string(note) + " is not a note");
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    constexpr int ConcertA = 4 * 12 + 9;
    // A4 gives 57, the same as ConcertA, hence 440 Hz. Bb3 gives 36 + 11 - 1 = 46, about 233 Hz.
    const int semitone = (note.back() - '0' + octaves) * 12 + int(letter) + accidental;
    return 440 * std::exp2(float(semitone - ConcertA) / 12);
}

Sound perform(Instrument instrument, const Words& steps, float stepSeconds, int octaves)
{
    Sound sound;
    // Each pitch and length is rendered once and reused, so repeats of a note are identical even
    // if the instrument uses random noise.
    std::map<std::pair<std::string_view, std::size_t>, Sound> played;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (steps[step] == "-" || steps[step] == ".")
            continue;
        std::size_t length = 1;
        // Each "-" holds the note a step longer: in "C4 - - E4" the first lasts three steps. The
        // outer loop then skips the dashes.
        while (step + length < steps.size() && steps[step + length] == "-")
            ++length;
        for (const std::string_view note : split(steps[step], "+")) {
            const auto [take, isNew] = played.try_emplace({note, length});
            if (isNew)
                take->second = instrument(pitchOf(note, octaves), float(length) * stepSeconds);
            sound.add(take->second, float(step) * stepSeconds);
        }
    }
    return sound;
}

} // namespace

Sound Sequencer::notes(Instrument instrument, std::string_view part) const
{
    return perform(instrument, split(part), stepSeconds, 0);
}

Sound Sequencer::accompany(Instrument instrument, std::string_view chords, std::string_view figure, int octaves) const
{
    Words steps;
    for (const std::string_view chord : split(chords)) {
        for (const std::string_view step : split(figure)) {
            const bool isDigit = step[0] >= '0' && step[0] <= '9';
            // With the chord "C4+E4+G4", the figure "0 2 *" gives C4, G4 and the whole chord; a
            // digit past the chord's last note throws. Anything else, such as "-" or ".", goes
            // through unchanged.
            steps.push_back(isDigit ? split(chord, "+").at(std::size_t(step[0] - '0')) : step == "*" ? chord : step);
        }
    }
    return perform(instrument, steps, stepSeconds, octaves);
}

Sound Sequencer::beats(const Sound& drum, std::string_view part) const
{
    Sound sound;
    // Runs on across the words, so bars follow one another without a gap.
    int step = 0;
    for (const std::string_view bar : split(part)) {
        for (const char stroke : bar) {
            if (stroke != '.')
                sound.add(drum, float(step) * stepSeconds, stroke == 'X' ? 1 : stroke == 'x' ? 0.6f : 0.25f);
            ++step;
        }
    }
    return sound;
}

} // namespace kf::bake
