/*
 * Synthesises the shots of the player's and the enemies' guns, an explosion, ricochets and falling
 * shells. A gun is six numbers, from which one recipe makes the blast, the working parts and the
 * answer of the land; the enemies' versions put the same shot through a filter and an echo. Levels
 * are set by hand for each gun, while the less prominent sounds take theirs from the shared scale.
 */
#include "Studio.h"

#include "engine/math/Random.h"

namespace kf::bake {
namespace {

/// What tells one gun's shot from another's.
struct Report {
    /// The pitch of the punch in the chest.
    float punch;
    /// The pitch that the blast is centred on.
    float bark;
    /// How long the blast takes to fall to a third.
    float decay;
    /// The share of supersonic crack.
    float crack;
    /// The ring of the working parts.
    float action;
    /// How long the land answers.
    float tail;
};

Sound shot(const Report& gun)
{
    // Seven decays are enough for the blast to fall below a thousandth of its start, so the cut is
    // not heard. A decay of 0.036 gives about a quarter of a second.
    const float length = gun.decay * 7;
    const Sound blast =
        noise(length).lowpass(Envelope::glide(9000, gun.bark * 0.7f, gun.decay * 0.6f)).decayed(gun.decay);
    // The layers are driven together rather than one by one, so that they squash each other and
    // fuse into a single bang. The clack of the action waits 0.6 of a decay, about 22 ms for the
    // M16, or the blast would bury it.
    const Sound near = mix({
                               {noise(0.04f).highpass(2500).decayed(0.005f, 0), gun.crack},
                               {blast, 1},
                               {burst(gun.bark, gun.decay * 0.8f, 2.2f), 0.75f},
                               {burst(gun.punch * 2.6f, gun.decay * 1.2f, 1.4f), 0.7f},
                               {thump(gun.punch, gun.decay), 0.8f},
                               {clack(gun.action), 0.22f, gun.decay * 0.6f},
                           })
                           .driven(3.2f);
    // The roll darkens as it fades, from 2.2 times the bark down to 260 Hz, as distant echoes do.
    // Its loudness wavers so that it does not sound like plain noise.
    const Sound roll = noise(gun.tail)
                           .lowpass(Envelope::glide(gun.bark * 2.2f, 260, gun.tail / 4))
                           .highpass(70)
                           .shaped(Envelope::wander(0.45f, 1, 17))
                           .decayed(gun.tail / 4.5f, 0.04f);
    // The third entry is a dull copy of the shot itself, thrown back after 0.17 of the tail: about
    // 0.12 s for the M16 and 0.32 s for the AWP.
    return mix({{near}, {roll, 0.24f, 0.02f}, {near.lowpass(1300), 0.09f, gun.tail * 0.17f}})
        .reverberant(gun.tail * 0.6f, 0.1f);
}

/// Heard from down range, a gun is thinner and duller and has more echo, so it is never taken for the player's own.
Sound distant(Report gun, float tuning)
{
    // The report is a copy, so the player's gun keeps its own pitch. Tuning shifts the bark and
    // the echo's delay together: at 0.89 the M16's bark drops from 1350 to about 1200 and the echo
    // comes after 0.125 s instead of 0.14.
    gun.bark *= tuning;
    return shot(gun).highpass(170).lowpass(4200).echoed(0.14f * tuning, 0.22f, 1);
}

Sound explosion()
{
    const Sound blast = mix({
                                {noise(0.1f).decayed(0.015f, 0), 0.7f},
                                {noise(1.6f).lowpass(Envelope::glide(5000, 220, 0.14f)).decayed(0.3f), 1},
                                {thump(42, 0.25f), 0.8f},
                            })
                            .driven(4);
    const Sound rumble = noise(2.6f).lowpass(190).shaped(Envelope::wander(0.3f, 1, 11)).decayed(0.7f, 0.1f);
    // The debris starts dense and thins out, from 500 grains to 10, like a shower of earth coming
    // to rest.
    const Sound debris = crackle(1.8f, Envelope::glide(500, 10, 0.45f)).bandpass(2300, 1.5f).decayed(0.7f, 0.15f);
    return mix({{blast}, {rumble, 0.5f}, {debris, 0.16f, 0.2f}}).reverberant(1.4f, 0.15f);
}

Sound ricochet(float tuning)
{
    // The noise band and the sine follow this same falling pitch, so they are heard as one object.
    // The swing on the sine wobbles it by 3% to suggest tumbling.
    const Envelope whine = Envelope::glide(4300 * tuning, 1100 * tuning, 0.24f);
    const Sound tumbling =
        mix({{noise(0.6f).bandpass(whine, 18)}, {sine(0.6f, whine * Envelope::swing(1, 0.03f, 95)), 0.5f}});
    return mix({{burst(3000, 0.006f), 1}, {tumbling.decayed(0.16f, 0.015f), 0.6f}}).reverberant(0.4f, 0.15f);
}

Sound shell(float tuning)
{
    Sound bounces;
    float at = 0;
    // Height serves as the loudness and sets the wait before the next bounce. It runs 1, 0.6,
    // 0.36, 0.216 and then drops below the limit, so there are four bounces; at tuning 1 they fall
    // at 0, 0.12, 0.192 and about 0.235 s.
    for (float height = 1; height > 0.15f; height *= 0.6f) {
        bounces.add(struck(3300 * tuning * Random::real(0.98f, 1.02f), 0.03f, {1, 1.58f, 2.31f, 2.9f}), at, height);
        at += 0.12f * height * tuning;
    }
    return bounces;
}

} // namespace

void recordGuns(const Studio& studio)
{
    // These three have names because the enemies' shots are made from them too; a change here is
    // heard on both sides.
    constexpr Report M16{105, 1350, 0.036f, 0.9f, 1500, 0.7f};
    constexpr Report Ak47{82, 720, 0.048f, 0.6f, 950, 0.8f};
    constexpr Report Awp{58, 620, 0.095f, 1.1f, 800, 1.9f};

    // The faster a gun fires, the quieter one shot is, because their tails pile up.
    studio.record("M16_fire", -18, shot(M16));
    studio.record("AK47_fire", -17.5f, shot(Ak47));
    studio.record("AWP_fire", -12.5f, mix({{shot(Awp)}, {workBolt(900), 0.3f, 0.55f}}));
    studio.record("SL8G_fire", -15.5f, shot({92, 1650, 0.055f, 1.2f, 1750, 1.1f}));
    studio.record("AS50_fire", -12.5f, shot({46, 400, 0.115f, 0.9f, 560, 1.9f}));
    studio.record("M400_fire", -16, shot({98, 1020, 0.05f, 1.3f, 1250, 1}));
    studio.record("WA2000_fire", -14, shot({68, 860, 0.075f, 1.4f, 2050, 1.5f}));
    studio.record("deagle_fire", -15, shot({120, 560, 0.058f, 0.35f, 1900, 0.75f}));
    studio.record("P90_fire", -20.5f, shot({150, 1950, 0.022f, 0.5f, 2400, 0.45f}));
    studio.record("M249_fire", -18.5f,
                  mix({{shot({76, 980, 0.04f, 0.7f, 1150, 0.75f})}, {metal(2700, 0.03f), 0.08f, 0.05f}}));
    studio.record("MG3_fire", -19.5f, shot({88, 610, 0.03f, 1, 720, 0.7f}));
    const Sound motor = saw(0.13f, 400).bandpass(1600, 2).faded(0.02f, 0.08f);
    studio.record("Gatling_fire", -20.5f, mix({{shot({64, 470, 0.024f, 0.6f, 1350, 0.55f})}, {motor, 0.14f}}));
    // No shot at all, but a row of handling noises ending in a throw at 0.8 s and a last clink at
    // 1 s.
    studio.record("BOMB_fire", Level::Handling,
                  mix({{clack(1900), 0.7f},
                       {metal(2900, 0.07f), 0.4f, 0.2f},
                       {rustle(0.3f), 0.25f, 0.4f},
                       {swish(0.3f, 1500, 450), 0.6f, 0.8f},
                       {metal(2200, 0.04f), 0.3f, 1}}));

    studio.takes("enemy_m4_fire", 2, -21, [&](float tuning) { return distant(M16, tuning); });
    studio.takes("enemy_ak47_fire", 2, -21, [&](float tuning) { return distant(Ak47, tuning); });
    // A single take, so the name gets no number, unlike the two M4 and two AK47 takes above.
    studio.record("enemy_awp_fire", -17, distant(Awp, 1));
    studio.record("explosion", Level::Explosion, explosion());
    studio.takes("ricochet", 3, Level::Handling, ricochet);
    studio.takes("shell", 3, Level::Step - 2, shell);
}

} // namespace kf::bake
