/*
 * Synthesises the background sound of five places and saves each as a 15 s file. A place is a mix
 * of steady layers, with wind in all five, and of events scattered at random or set at fixed
 * times. Mix entries give a sound, then its share, then its start in seconds. Everything passes
 * through one recording step that sets the final length, so an event may ring on past the end
 * while it is being mixed.
 */
#include "Studio.h"

#include "bake/kit/sound/Voices.h"
#include "engine/math/Random.h"

namespace kf::bake {
namespace {

constexpr float Length = 15;

Sound wind(float hertz, float whistle)
{
    // The one gust drives the cutoff, the pitch of the whistle and the loudness, so a stronger
    // wind is also brighter. Two wanders of different pace are multiplied, which hides the period
    // of either; together they stay between about 0.38 and 1.
    const Envelope gust = Envelope::wander(0.45f, 1, 0.45f) * Envelope::wander(0.85f, 1, 2.3f);
    const Sound air = noise(Length);
    return mix({{air.lowpass(gust * hertz).highpass(60)}, {air.bandpass(gust * (hertz * 1.7f), 22), whistle}})
        .shaped(gust);
}

Sound gull()
{
    // Drawn afresh for each gull, while the repeats within one call share it. At 1200 Hz the cry
    // goes from 960 up to 1440 and down to 900.
    const float hertz = Random::real(1150, 1500);
    const Sound call = saw(0.28f, {{0, hertz * 0.8f}, {0.05f, hertz * 1.2f}, {0.28f, hertz * 0.75f}}).bandpass(2500, 2);
    return call.faded(0.03f, 0.14f).repeated(Random::integer(2, 5), Random::real(0.3f, 0.38f));
}

Sound seaFortress()
{
    const auto wave = [] {
        // The swell peaks at 1.9 s and then dies away, while the filter keeps opening to the end:
        // the wave breaks with a roar and runs out as a hiss.
        const Envelope swell{{0, 0}, {1.5f, 0.6f}, {1.9f, 1}, {3, 0.4f}, {5.5f, 0}};
        return noise(5.5f).lowpass({{0, 250}, {1.5f, 700}, {2, 2200}, {5.5f, 4200}}, 0.5f).shaped(swell);
    };
    return mix({
        {wind(380, 0.05f), 0.5f},
        {scattered(Length - 3, 4, wave), 1},
        {scattered(Length - 1, 9, [] { return splash(0.6f).lowpass(1400); }), 0.2f},
        {scattered(Length - 3, 3, gull).reverberant(1, 0.3f), 0.2f, 1},
    });
}

Sound prison()
{
    const auto crow = [] {
        return cry({0.24f, Random::real(420, 500), Vowels::eh, Vowels::ah, 0.8f, 0.6f}).repeated(3, 0.38f);
    };
    const auto fence = [] { return crackle(1.3f, 70).bandpass(Random::real(2300, 3300), 16).faded(0.5f, 0.6f); };
    const Sound gate = mix({{metal(130, 0.2f)}, {clack(500), 0.7f}}).lowpass(1500).echoed(0.3f, 0.35f, 2);
    const Sound yard = mix({{scattered(Length - 4, 2, crow), 0.7f, 1}, {gate, 1, 9.5f}}).reverberant(1.8f, 0.6f);
    return mix({{wind(620, 0.3f), 1}, {scattered(Length - 2, 5, fence), 0.16f}, {yard, 0.5f}});
}

Sound dungeon()
{
    // The 55 and 55.3 Hz saws drift in and out of step 0.3 times a second, so the drone throbs
    // slowly, about every 3.3 s. The third lies near a fifth above them.
    const Sound drone =
        saw(Length, 55).add(saw(Length, 55.3f)).add(saw(Length, 82.2f)).lowpass(Envelope::wander(110, 260, 0.3f));
    const Sound drips = scattered(Length - 1, 13, [] { return bubble(Random::real(700, 1700)); });
    const Sound chain = scattered(0.9f, 9, [] { return metal(Random::real(800, 1400), 0.03f); });
    return mix({
        {drone, 0.3f},
        {wind(230, 0.5f), 0.45f},
        {noise(Length).bandpass(Envelope::wander(500, 1500, 16), 5), 0.07f},
        {crackle(Length, 16).bandpass(2400, 1.2f), 0.14f},
        {mix({{drips}, {chain, 0.45f, 7}}).reverberant(2.6f, 0.8f), 0.6f},
    });
}

Sound commandPost()
{
    const Sound generator = saw(Length, Envelope::wander(29, 30, 0.8f)).bandpass(150, 2).lowpass(500);
    const auto canvas = [] {
        return noise(1).bandpass(420).shaped(Envelope::swing(0.5f, 0.5f, Random::real(7, 11))).faded(0.3f, 0.5f);
    };
    const auto cicada = [] {
        return noise(2.2f).bandpass(5600, 9).shaped(Envelope::swing(0.5f, 0.5f, 42)).faded(0.9f, 0.9f);
    };
    // The beep at the end of this list sounds at 2, 7 and 12 s, so the last is over well before
    // the cut.
    return mix({
        {wind(1100, 0.08f), 0.8f},
        {generator, 0.25f},
        {scattered(Length - 1, 4, canvas), 0.45f},
        {scattered(Length - 3, 3, cicada), 0.12f},
        {sine(0.8f, 1480).decayed(0.12f, 0.01f).repeated(3, 5), 0.035f, 2},
    });
}

Sound railDepot()
{
    // The three pitches make a B flat minor chord.
    const Sound horn = saw(1.7f, 233).add(saw(1.7f, 277)).add(saw(1.7f, 349)).lowpass(900).faded(0.15f, 0.4f);
    // Two knocks 0.16 s apart, repeated 11 times every 0.72 s. The long fades make the train draw
    // near and pass on.
    const Sound wheels = burst(210, 0.04f, 2).repeated(2, 0.16f).repeated(11, 0.72f).faded(3, 3.5f);
    const Sound train = mix({{horn, 0.8f}, {wheels, 1, 0.5f}}).reverberant(2.4f, 0.9f);
    return mix({{wind(760, 0.8f), 1}, {wind(1500, 0.7f), 0.35f}, {train, 0.4f, 3.5f}});
}

} // namespace

void recordAmbiences(const Studio& studio)
{
    // A match starts its ambience afresh a frame after it ends, so each passes through a lull there.
    const auto record = [&](std::string_view name, const Sound& place) {
        // The cut comes before the fade, so that the fade-out falls on the true end of the file.
        // Saving goes round Studio::record because that trims the sound, which could shorten a
        // place that has to last its full 15 s.
        place.lasting(Length).highpass(35).faded(0.3f, 0.3f).save(studio.output, name, Level::Ambience);
    };
    record("ambience_map1", seaFortress());
    record("ambience_map2", prison());
    record("ambience_map3", dungeon());
    record("ambience_map4", commandPost());
    record("ambience_map5", railDepot());
}

} // namespace kf::bake
