/*
 * Makes voices, either from words through eSpeak NG or from filtered tones and noise alone.
 * `speak` gathers the library's output through `collect` and brings it to the rate of `Sound`;
 * `overRadio` and `shouted` colour a finished speech. `cry` needs no words: it shapes a throat
 * sound with a bank of band filters.
 */
#include "bake/kit/sound/Voices.h"

#include "bake/kit/sound/Sources.h"

#include <espeak-ng/speak_lib.h>

#include <stdexcept>
#include <string>

namespace kf::bake {
namespace {

// Called back with one piece at a time, so it appends. `user_data` is the pointer that `speak`
// gave to `espeak_Synth`, and returning 0 asks for more.
int collect(short* samples, int count, espeak_EVENT* events)
{
    std::vector<float>& speech = static_cast<Sound*>(events->user_data)->samples;
    for (int i = 0; i < count; ++i)
        speech.push_back(float(samples[i]) / 32768);
    return 0;
}

} // namespace

Sound speak(const Speaker& speaker, std::string_view words)
{
    static const int speechRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (speechRate <= 0 || espeak_SetVoiceByName(speaker.voice) != EE_OK)
        throw std::runtime_error(std::string("eSpeak NG has no voice ") + speaker.voice);
    espeak_SetSynthCallback(collect);
    espeak_SetParameter(espeakPITCH, speaker.pitch, 0);
    espeak_SetParameter(espeakRATE, speaker.wordsPerMinute, 0);

    Sound speech;
    const std::string text(words);
    // Output is synchronous, so the calls of `collect` are over when this returns and the local
    // `speech` is whole.
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &speech);
    return speech.atSpeed(float(speechRate) / Sound::rate).trimmed();
}

Sound overRadio(const Sound& speech)
{
    const float length = speech.seconds();
    // Speech starts at 0.06 seconds and ends 0.02 before the closing hiss, over a bed of noise
    // that bridges the gap.
    const Sound line = mix({
        {burst(1800, 0.008f), 0.6f},
        {speech.highpass(420).highpass(420, 1.1f).driven(4), 1, 0.06f},
        {noise(length + 0.1f).shaped(Envelope::wander(0.5f, 1, 14)), 0.07f},
        {noise(0.09f).faded(0.003f, 0.02f), 0.5f, length + 0.08f},
    });
    return line.highpass(350).lowpass(3000, 1.3f).lowpass(3600);
}

Sound shouted(const Sound& speech)
{
    const Sound strained = mix({{speech.highpass(200), 0.6f}, {speech.bandpass(2200), 0.7f}}).driven(2.5f);
    return strained.lowpass(5500).echoed(0.13f, 0.14f, 1).reverberant(0.7f, 0.18f);
}

Sound cry(const Cry& cry)
{
    const float length = cry.seconds;
    const Envelope contour{{0, 0.78f}, {length * 0.2f, 1}, {length * 0.6f, 0.9f}, {length, 0.6f}};
    const float jitter = 0.015f + 0.09f * cry.rasp;
    const Envelope pitch = contour * cry.hertz * Envelope::wander(1 - jitter, 1 + jitter, 70);
    const Sound folds = saw(length, pitch).shaped(Envelope::wander(1 - cry.rasp, 1, 90));
    const Sound throat =
        mix({{folds, 1 - cry.breath}, {saw(length, pitch * 0.5f), cry.rasp * 0.4f}, {noise(length), cry.breath}});

    // Filters the same throat sound for each resonance. Dividing by the size moves the resonances
    // down for a larger throat: 760 hertz becomes 380 at a size of 2.
    const auto formant = [&](float from, float to, float resonance) {
        return throat.bandpass({{0, from / cry.size}, {length, to / cry.size}}, resonance);
    };
    const Sound mouth = mix({
        {formant(cry.from.first, cry.to.first, 5), 1},
        {formant(cry.from.second, cry.to.second, 7), 0.7f},
        {formant(2600, 2450, 9), 0.3f},
        {formant(3500, 3400, 9), 0.12f},
        {throat.lowpass(260 / cry.size), 0.45f * (1 - cry.breath)},
    });
    return mouth.driven(1 + 3 * cry.rasp).lowpass(5200).faded(length * 0.08f, length * 0.55f);
}

} // namespace kf::bake
