/*
 * Shapes, mixes and measures sound held as a plain row of floats. A treatment works on a copy, so
 * a chain leaves its source untouched; `add` alone changes the sound it is called on, and the
 * others lean on it to place, scale and grow. The three filters share one routine and differ in
 * the output they pick. On saving, a sound is scaled by its measured loudness, then rounded off,
 * then turned into 16-bit numbers.
 */
#include "bake/kit/sound/Sound.h"

#include "bake/kit/Output.h"
#include "engine/assets/Wav.h"
#include "engine/math/Math.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace kf::bake {
namespace {

constexpr float Tick = 1.f / Sound::rate;

std::size_t count(float seconds)
{
    return std::size_t(std::lround(double(seconds) * Sound::rate));
}

struct Bands {
    float low, band, high;
};

/// A state-variable filter, which stays stable however fast it is swept.
Sound filtered(Sound sound, const Envelope& hertz, float resonance, float Bands::*wanted)
{
    constexpr std::size_t RetuneEvery = 8;
    const float damping = 1 / resonance;
    float tuning = 0, scale = 0, first = 0, second = 0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        if (i % RetuneEvery == 0) {
            // The pitch is held between 4.8 and 11280 hertz: at half the rate, 12000, the tangent
            // would run off to infinity.
            tuning = std::tan(Pi * std::clamp(hertz(float(i) * Tick) * Tick, 0.0002f, 0.47f));
            scale = 1 / (1 + tuning * (tuning + damping));
        }
        // The small offset keeps a dying tail out of the slow denormal numbers.
        const float high = (sound.samples[i] + 1e-15f - (damping + tuning) * first - second) * scale;
        const float band = tuning * high + first;
        const float low = tuning * band + second;
        first = tuning * high + band;
        second = tuning * band + low;
        sound.samples[i] = Bands{low, band * damping, high}.*wanted;
    }
    return sound;
}

/// Smears every click into a dense burst without colouring it.
void diffuse(std::vector<float>& samples)
{
    constexpr float Gain = 0.62f;
    for (const std::size_t length : {113u, 191u, 307u, 439u}) {
        std::vector<float> line(length);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // `held` is what was stored `length` samples ago, and it must be read before it is
            // overwritten below. From the first line a click of 1 comes out as -0.62 at once, as
            // about 0.62 after 113 samples, then ever weaker.
            float& held = line[i % length];
            const float fed = samples[i] + Gain * held + 1e-15f;
            samples[i] = held - Gain * fed;
            held = fed;
        }
    }
}

/// Eight delay lines that feed one another, each losing a little of its top on every pass.
void ring(std::vector<float>& samples, float time)
{
    struct Line {
        std::vector<float> held;
        std::size_t at = 0;
        float gain = 0, smoothed = 0;
    };
    constexpr std::array Lengths{701u, 857u, 1031u, 1213u, 1433u, 1657u, 1913u, 2203u};
    constexpr float Brightness = 0.6f;
    // Each gain makes its line lose 60 decibels in `time`, whatever its length: for 0.7 seconds
    // the line of 1213 samples, 0.051 seconds long, gets about 0.61.
    std::array<Line, Lengths.size()> lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = {.held = std::vector<float>(Lengths[i]), .gain = std::pow(0.001f, float(Lengths[i]) * Tick / time)};

    for (float& sample : samples) {
        float sum = 0;
        for (Line& line : lines) {
            line.smoothed += Brightness * (line.held[line.at] * line.gain - line.smoothed);
            sum += line.smoothed;
        }
        // A second loop, since each line is fed from the sum of all eight. Taking off a quarter of
        // that sum mixes the lines without adding or losing energy, so the gains and the smoothing
        // alone set the decay.
        for (Line& line : lines) {
            line.held[line.at] = sample + line.smoothed - sum * 2 / lines.size();
            line.at = line.at + 1 == line.held.size() ? 0 : line.at + 1;
        }
        sample = sum / 2;
    }
}

// Samples up to 0.55 pass unchanged; beyond that they bend smoothly towards 0.9 and never pass it,
// so 1 becomes about 0.85.
float roundedOff(float sample)
{
    constexpr float Knee = 0.55f, Room = 0.35f;
    const float over = std::abs(sample) - Knee;
    return over <= 0 ? sample : std::copysign(Knee + Room * std::tanh(over / Room), sample);
}

} // namespace

Sound::Sound(float seconds) : samples(count(seconds)) { }

float Sound::peak() const
{
    // Starts above zero so that `driven` and `mix` can divide by the peak of a silent or empty
    // sound.
    float highest = 1e-9f;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

float Sound::loudness() const
{
    const std::vector<float> heard = highpass(90, 0.5f).samples;
    const std::size_t window = count(0.2f);
    double energy = 0, most = 1e-12;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // A running sum over 0.2 seconds: the newest square comes in and the one that leaves the
        // window goes out. The divisor below stays the full window, so a steady tone of 0.05
        // seconds reads 6 decibels lower than one of 0.2.
        energy += heard[i] * heard[i] - (i < window ? 0 : heard[i - window] * heard[i - window]);
        most = std::max(most, energy);
    }
    return float(10 * std::log10(most / double(window)));
}

Sound& Sound::add(const Sound& other, float at, float gain)
{
    const std::size_t start = count(at);
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i)
        samples[start + i] += other.samples[i] * gain;
    return *this;
}

Sound Sound::shaped(const Envelope& volume) const
{
    Sound result = *this;
    for (std::size_t i = 0; i < samples.size(); ++i)
        result.samples[i] *= volume(float(i) * Tick);
    return result;
}

Sound Sound::decayed(float time, float attack) const
{
    return shaped(Envelope::glide(1, 1e-9f, time)).faded(attack, seconds() / 5);
}

Sound Sound::faded(float in, float out) const
{
    Sound result = *this;
    const std::size_t rise = count(in), fall = count(out), size = samples.size();
    // Both ramps begin at exactly zero, and where they overlap they multiply. A fade longer than
    // the sound stops short of full volume; one of no samples skips its loop, and with it the
    // division by zero.
    for (std::size_t i = 0; i < std::min(rise, size); ++i)
        result.samples[i] *= float(i) / float(rise);
    for (std::size_t i = 0; i < std::min(fall, size); ++i)
        result.samples[size - 1 - i] *= float(i) / float(fall);
    return result;
}

Sound Sound::lowpass(const Envelope& hertz, float resonance) const
{
    return filtered(*this, hertz, resonance, &Bands::low);
}

Sound Sound::highpass(const Envelope& hertz, float resonance) const
{
    return filtered(*this, hertz, resonance, &Bands::high);
}

Sound Sound::bandpass(const Envelope& hertz, float resonance) const
{
    return filtered(*this, hertz, resonance, &Bands::band);
}

Sound Sound::driven(float amount) const
{
    Sound result = *this;
    // Brings the peak to `amount` before bending, and the division below brings it back to 1. With
    // an amount of 1, a sample at half the peak ends at 0.61. The amount must not be 0.
    const float gain = amount / peak();
    for (float& sample : result.samples)
        sample = std::tanh(sample * gain) / std::tanh(amount);
    return result;
}

Sound Sound::echoed(float delay, float gain, int repeats) const
{
    Sound result = *this, echo = *this;
    for (int repeat = 1; repeat <= repeats; ++repeat) {
        echo = echo.lowpass(2200);
        result.add(echo, delay * float(repeat), std::pow(gain, float(repeat)));
    }
    return result;
}

Sound Sound::reverberant(float time, float wet) const
{
    // Padded first, because `diffuse` and `ring` work in place and make no room for the tail.
    Sound tail = lasting(seconds() + time).highpass(160);
    diffuse(tail.samples);
    ring(tail.samples, time);
    return Sound(*this).add(tail, 0, wet);
}

Sound Sound::atSpeed(float speed) const
{
    Sound result(seconds() / speed);
    const auto at = [this](std::size_t i) { return i < samples.size() ? samples[i] : 0; };
    for (std::size_t i = 0; i < result.samples.size(); ++i) {
        const double place = double(i) * speed;
        const auto whole = std::size_t(place);
        // At a speed of 1.5, sample 3 is read from place 4.5, between samples 4 and 5; past the
        // end `at` gives silence.
        result.samples[i] = blend(at(whole), at(whole + 1), float(place - double(whole)));
    }
    return result;
}

Sound Sound::repeated(int times, float period) const
{
    Sound result;
    for (int time = 0; time < times; ++time)
        result.add(*this, float(time) * period);
    return result;
}

Sound Sound::lasting(float length) const
{
    Sound result = *this;
    result.samples.resize(count(length));
    return result;
}

Sound Sound::looped(float length) const
{
    Sound result(length);
    for (std::size_t i = 0; i < samples.size(); ++i)
        result.samples[i % result.samples.size()] += samples[i];
    return result;
}

Sound Sound::trimmed() const
{
    // Takes out a constant offset, which could otherwise count as audible right up to the ends.
    // The floor lies 48 decibels under the peak, and a sound with nothing above it comes back
    // empty.
    Sound result = highpass(25);
    const auto audible = [floor = peak() * 0.004f](float sample) { return std::abs(sample) > floor; };
    std::vector<float>& kept = result.samples;
    kept.erase(std::find_if(kept.rbegin(), kept.rend(), audible).base(), kept.end());
    kept.erase(kept.begin(), std::ranges::find_if(kept, audible));
    return result.faded(0.0002f, std::min(0.04f, result.seconds() / 4));
}

Sound Sound::atLoudness(float level) const
{
    return Sound().add(*this, 0, std::pow(10.f, (level - loudness()) / 20));
}

void Sound::save(const Output& output, std::string_view name, float level) const
{
    Wav wav{.rate = rate};
    // Rounding off keeps samples within 0.9, so they reach at most 29490 and fit into 16 bits.
    for (const float sample : atLoudness(level).samples)
        wav.samples.push_back(std::int16_t(std::lround(roundedOff(sample) * 32767)));
    output.write(fmt::format("Audio/{}.wav", name), wav.encode());
}

Sound mix(std::initializer_list<Layer> layers)
{
    Sound result;
    for (const Layer& layer : layers)
        result.add(layer.sound, layer.at, layer.peak / layer.sound.peak());
    return result;
}

} // namespace kf::bake
