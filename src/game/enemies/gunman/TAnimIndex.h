#pragma once

#include "engine/math/Random.h"

namespace kf {

enum class Stance { Stand, Crouch, Walk, Run };

/// A gunman's random choices of how to move, fight and fall.
struct TAnimIndex {
    static constexpr int deathCount = 4;

    int fDie = Random::integer(0, deathCount);
    /// He runs rather than walks while searching, and while patrolling or seeking a hostage.
    bool fFindingPlayer = toss();
    bool fRandowmWalk = toss();
    Stance fStandRunWalkOrCrouchShoot = Stance(Random::integer(0, 4));

    void RandomFindingPlayer() { fFindingPlayer = toss(); }
    void RandowmWalk() { fRandowmWalk = toss(); }
    /// Three times in ten, a moving stance.
    void RandowmStandRunOrWalkShoot()
    {
        if (Random::integer(0, 10) > 6)
            fStandRunWalkOrCrouchShoot = toss() ? Stance::Run : Stance::Walk;
        else
            fStandRunWalkOrCrouchShoot = toss() ? Stance::Crouch : Stance::Stand;
    }

private:
    static bool toss() { return Random::integer(0, 2) == 1; }
};

} // namespace kf
