/*
 * Makes raw tones and noise, and builds struck, blown and scattered sounds from them with the
 * treatments of `Sound`. Tones come from `oscillate`, which steps a phase and hands it to a wave
 * function; noise and clicks draw on `Random`. Each draw moves the random stream on, so a draw
 * added or moved alters the sounds made after it.
 */
#include "bake/kit/sound/Sources.h"

#include "engine/math/Math.h"
#include "engine/math/Random.h"

namespace kf::bake {
namespace {

/// After this many of its decay times a sound is too quiet to hear.
constexpr float Decays = 6;

template <class Wave>
Sound oscillate(float seconds, const Envelope& hertz, Wave wave)
{
    Sound sound(seconds);
    float phase = 0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const float step = hertz(float(i) / Sound::rate) / Sound::rate;
        sound.samples[i] = wave(phase, step);
        phase += step;
        // Keeps the phase from 0 up to 1, as the waves expect. Adding up steps, rather than
        // multiplying time by pitch, lets the pitch glide without a jump in the wave.
        phase -= float(int(phase));
    }
    return sound;
}

/// A ramp whose jump is spread over two samples, which keeps its overtones from folding back as a whistle.
float smoothRamp(float phase, float step)
{
    // With a step of 0.1, a phase of 0.05 gives -0.9 + 0.25 = -0.65 just after the jump, and 0.95
    // gives 0.65 just before it.
    const float ramp = 2 * phase - 1, after = 1 - phase / step, before = 1 - (1 - phase) / step;
    return after > 0 ? ramp + after * after : before > 0 ? ramp - before * before : ramp;
}

} // namespace

Sound sine(float seconds, const Envelope& hertz)
{
    return oscillate(seconds, hertz, [](float phase, float) { return std::sin(2 * Pi * phase); });
}

Sound saw(float seconds, const Envelope& hertz)
{
    return oscillate(seconds, hertz, smoothRamp);
}

Sound square(float seconds, const Envelope& hertz)
{
    return oscillate(seconds, hertz, [](float phase, float step) {
        // Two ramps half a cycle apart differ by a constant: -1 in the first half, 1 in the
        // second.
        return smoothRamp(phase, step) - smoothRamp(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
    });
}

Sound noise(float seconds)
{
    Sound sound(seconds);
    for (float& sample : sound.samples)
        sample = Random::real(-1, 1);
    return sound;
}

Sound crackle(float seconds, const Envelope& density)
{
    Sound sound(seconds);
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        if (Random::value() * Sound::rate < density(float(i) / Sound::rate))
            sound.samples[i] = Random::real(-1, 1);
    }
    return sound;
}

Sound burst(float hertz, float decay, float resonance)
{
    return noise(decay * Decays).bandpass(hertz, resonance).decayed(decay);
}

Sound thump(float hertz, float decay)
{
    return sine(decay * Decays, Envelope::glide(hertz * 2.6f, hertz, decay / 3)).decayed(decay);
}

Sound swish(float seconds, float fromHertz, float toHertz)
{
    const Sound air = noise(seconds).bandpass({{0, fromHertz}, {seconds, toHertz}}, 1.6f);
    return air.faded(seconds * 0.45f, seconds * 0.55f).faded(seconds * 0.3f, seconds * 0.3f);
}

Sound struck(float hertz, float decay, std::initializer_list<float> modes)
{
    Sound sound;
    for (const float mode : modes) {
        const float share = 1 / std::sqrt(mode);
        // Partials from 11280 hertz up are left out, as past half the rate they would fold back. A
        // mode of 4 is half as loud and fades twice as fast.
        if (hertz * mode < Sound::rate * 0.47f)
            sound.add(sine(decay * share * Decays, hertz * mode).decayed(decay * share), 0, share);
    }
    return sound;
}

Sound metal(float hertz, float decay)
{
    return struck(hertz, decay, {1, 1.47f, 2.09f, 2.56f, 3.31f, 4.18f, 5.43f, 6.7f});
}

Sound wood(float hertz, float decay)
{
    return struck(hertz, decay, {1, 1.72f, 2.76f, 4.1f});
}

Sound bubble(float hertz)
{
    return sine(0.08f, {{0, hertz}, {0.08f, hertz * 2.2f}}).decayed(0.016f, 0.002f);
}

Sound scattered(float seconds, int count, const std::function<Sound()>& make)
{
    Sound sound;
    for (int take = 0; take < count; ++take) {
        const Sound one = make();
        // Each take starts within the first four fifths of its own slot: 4 takes over 2 seconds
        // put the second between 0.5 and 0.9.
        const float at = (float(take) + Random::real(0, 0.8f)) * seconds / float(count);
        sound.add(one, at, Random::real(0.4f, 1) / one.peak());
    }
    return sound;
}

} // namespace kf::bake
