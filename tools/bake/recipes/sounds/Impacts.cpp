/*
 * Synthesises footsteps and landings on four grounds, ladder steps, bullet hits, bursting flesh
 * and a heartbeat. The grounds share one signature, taking a tuning factor and returning a single
 * tread, so that steps and landings can be assembled from any of them in the same way.
 */
#include "Studio.h"

#include "engine/math/Random.h"

#include <string>

namespace kf::bake {
namespace {

Sound onDirt(float tuning)
{
    const Sound grit = crackle(0.16f, 1800).bandpass(2400 * tuning, 0.8f).decayed(0.045f, 0.006f);
    return mix({{burst(190 * tuning, 0.022f), 1}, {thump(75 * tuning, 0.02f), 0.5f}, {grit, 0.5f}});
}

Sound onWood(float tuning)
{
    return mix({{wood(155 * tuning, 0.04f), 1}, {burst(520 * tuning, 0.018f, 2), 0.6f}, {burst(2200, 0.005f), 0.25f}});
}

Sound onMetal(float tuning)
{
    return mix(
        {{metal(310 * tuning, 0.07f), 0.7f}, {thump(95, 0.025f), 0.8f}, {burst(3100 * tuning, 0.02f, 3), 0.35f}});
}

Sound inWater(float tuning)
{
    // Splash has no pitch to tune, so the factor changes its length: a landing at 0.7 lasts about
    // 0.43 s and a step at 1.12 about 0.27 s.
    return splash(0.3f / tuning);
}

Sound onLadder(float tuning)
{
    return mix(
        {{struck(540 * tuning, 0.06f, {1, 2.76f, 5.4f}), 0.6f}, {burst(260, 0.018f), 1}, {rustle(0.18f), 0.25f}});
}

void recordSteps(const Studio& studio)
{
    struct Ground {
        std::string name;
        Sound (*tread)(float tuning);
    };
    // Just the first entry names its type; the loop deduces the list's type from it, and the bare
    // braces after it then convert.
    for (const Ground& ground : {Ground{"dirt", onDirt}, {"wood", onWood}, {"metal", onMetal}, {"water", inWater}}) {
        studio.takes("step_" + ground.name, 4, Level::Step, [&](float tuning) {
            // Heel, then toe: the second tread is higher, softer and slightly later. At tuning
            // 0.89 it is made at 1.07 and follows after 62 ms.
            return mix({{ground.tread(tuning)}, {ground.tread(tuning * 1.2f), 0.45f, 0.07f * tuning}});
        });
        // Both feet come down almost together, 35 ms apart and tuned low for weight.
        studio.record("land_" + ground.name, Level::Handling,
                      mix({{ground.tread(0.7f)},
                           {ground.tread(0.8f), 0.8f, 0.035f},
                           {thump(60, 0.05f), 0.7f},
                           {rustle(0.25f), 0.2f}}));
    }
    studio.takes("step_climb", 4, Level::Step, onLadder);
}

Sound bulletOnStone(float tuning)
{
    const Sound chips = crackle(0.3f, Envelope::glide(900, 40, 0.07f)).bandpass(3200 * tuning, 1.5f).decayed(0.1f);
    return mix({{burst(1900 * tuning, 0.008f, 0.6f)}, {burst(380 * tuning, 0.022f), 0.8f}, {chips, 0.35f, 0.015f}})
        .driven(2);
}

Sound gore(float seconds)
{
    // The loudness wanders right down to 0, which tears the noise into separate wet spurts.
    const Sound wet = noise(seconds).bandpass(Envelope::wander(350, 1900, 45), 4).shaped(Envelope::wander(0, 1, 50));
    const Sound spatter = scattered(seconds * 0.8f, 8, [] { return bubble(Random::real(180, 600)); });
    return mix({{thump(70, seconds / 8)},
                {burst(900, 0.015f), 0.8f},
                {wet.decayed(seconds / 3), 0.9f},
                {spatter, 0.25f}})
        .driven(2);
}

} // namespace

void recordImpacts(const Studio& studio)
{
    recordSteps(studio);
    studio.takes("impact", 4, Level::Handling, bulletOnStone);
    studio.record("zombie_burst", Level::Roar, mix({{gore(0.7f)}, {burst(240, 0.11f), 0.7f}}).reverberant(0.6f, 0.15f));
    studio.record("squish", Level::Voice, mix({{gore(0.4f)}, {crackle(0.2f, 160).bandpass(1500, 2), 0.9f}}));
    // Two thumps 0.24 s apart make one beat. At 0.85 s a round, that is about 71 beats a minute.
    // It is saved directly, because Studio::record would trim the rest away again.
    const Sound beat = mix({{thump(52, 0.05f)}, {thump(64, 0.04f), 0.75f, 0.24f}}).driven(2.2f).lowpass(320);
    // The rest after the beat belongs to the sound: it is played again as soon as it ends.
    beat.trimmed().lasting(0.85f).save(studio.output, "heartbeat", Level::Signal);
}

} // namespace kf::bake
