/*
 * Builds the four clips of a hostage: struggling on the knees, getting up, standing watchfully and
 * walking. The kneeling and standing stances serve both as the base of a looping clip and as the
 * ends of "up", which therefore links "down" to "stand".
 */
#include "Acts.h"
#include "Gait.h"

namespace kf::bake {
namespace {

/// Kneeling with the wrists tied behind the back.
Stance bound()
{
    Stance stance = onBothKnees();
    stance.hips = {0, 0.49f, -0.1f};
    stance.chest = {14, 0, 0};
    stance.head = {26, 0, 0};
    for (const Side side : Sides)
        stance.hands[side] = hand(side, {0.035f, -0.43f, -0.25f}, {-0.5f, -1, -0.2f}, {-1, 0, 0}, {1, 0.2f, -0.7f});
    return stance;
}

Stance struggling(float phase)
{
    // The offsets begin and end at zero so that the loop closes. At 0.28 the head's pitch goes
    // from 26 to -8, lifting the bowed face.
    static const Keys<Vec3> look{{0.15f, {}},           {0.28f, {-34, -35, 0}}, {0.42f, {-30, -30, 0}},
                                 {0.58f, {-32, 38, 0}}, {0.7f, {-28, 34, 0}},   {0.88f, {}}};
    Stance stance = breathing(bound(), 3 * phase, 1.6f);
    stance.head += look(phase);
    // The chest follows a fifth of the head's yaw: 38 degrees give 7.6.
    stance.chest += Vec3{0, 0.2f * look(phase).y, 3 * wave(2 * phase)};
    return stance;
}

Act gettingUp()
{
    Stance freed = onBothKnees();
    freed.chest.x = 8;
    freed.head.x = 25;
    for (const Side side : Sides)
        freed.hands[side] = hand(side, {0.3f, -0.4f, 0.12f}, {0, -0.4f, 1}, {0, 1, 0}, {0.6f, 0, -1});

    Stance stepping = freed;
    stepping.hips.y += 0.03f;
    // Written for the left side directly, so x is already negative. The foot passes between its
    // kneeling and standing places while its pitch drops from 78 to 40.
    stepping.feet[Left] = {{{-0.16f, 0.2f, -0.08f}, fromEuler({40, 0, 0})}, {-0.2f, 0.3f, 1}};

    Stance pushing = freed;
    pushing.hips = {0, 0.55f, -0.1f};
    pushing.chest.x = 34;
    // The left foot is already where it will stand, so it does not slide in the later keys.
    pushing.feet[Left] = standing().feet[Left];
    pushing.hands[Left] = hand(Left, {0.17f, -0.42f, 0.1f}, {-0.2f, -0.3f, 1}, {-1, 0, 0}, {1, 0, -0.4f});

    Stance rising = between(pushing, standing(), 0.7f);
    // Blending alone would leave a pitch of 10.2; 22 keeps the back bent until the last key.
    rising.chest.x = 22;
    return keyed("up", {{0, bound()},
                        {0.35f, freed},
                        {0.6f, stepping, Ease::In},
                        {0.85f, pushing, Ease::Out},
                        {1.3f, rising, Ease::In},
                        {1.7f, standing(), Ease::Out}});
}

Stance wary(float phase)
{
    Stance stance = breathing(standing(), 2 * phase, 1.4f);
    stance.head.y = 35 * wave(phase);
    stance.chest.y = 7 * wave(phase);
    return stance;
}

} // namespace

std::vector<Act> hostageActs()
{
    return {cycle("down", 5, struggling), gettingUp(), cycle("stand", 5, wary),
            cycle("walk", Walk.period, [](float phase) { return striding(Walk, phase); })};
}

} // namespace kf::bake
