#pragma once

#include "engine/math/Math.h"
#include "engine/math/Random.h"

#include <vector>

namespace kf::playtest {

class Fingers;

/// Walks the player over the navigation mesh with the joystick, whichever way he looks.
class Legs {
public:
    /// From the player's feet.
    static float distanceTo(Vec3 place);

    void stand(Fingers& fingers);
    /// Returns the direction in which the way leads on.
    Vec3 walk(Fingers& fingers, Vec3 goal);
    /// Towards open ground, away from `threat`.
    void retreat(Fingers& fingers, Vec3 threat);

private:
    void push(Fingers& fingers, Vec3 direction);
    /// The player is broader and taller than the walkers that the mesh is made for: where he is caught he jumps, and
    /// steps aside.
    void breakFreeIfStuck(Fingers& fingers, Vec3 direction);

    /// The corners still ahead.
    std::vector<Vec3> way;
    int framesUntilPlanning = 0;
    Vec3 lastProgress{0};
    int framesStuck = 0;
    Vec3 detour{0};
    int framesOfDetour = 0;
    /// Its own, so that the bot leaves the match's luck alone.
    RandomStream luck;
};

} // namespace kf::playtest
