/*
 * Maps a gangster's choices to clips with a name, a speed and a reload, and draws new choices at
 * random to suit his gun and stance. Tables are indexed by the enum's value, less that of its
 * first real member, and the draws take ranges between two members, so the order of enums and
 * tables must change together. The caller keeps the choice that a draw returns and passes it to
 * `of` for the clip.
 */
#include "game/enemies/sniper/GangsterClips.h"

#include "engine/math/Random.h"

namespace kf::GangsterClips {

namespace {

using enum RELOAD;

constexpr float walk = 1.8f;
constexpr float run = 3.5f;

// Each table is in the order of its enum.

constexpr GangsterClip idleClips[] = {
    {"walk_free", walk}, {"idle_stand_free1"}, {"idle_stand_free2"},     {"run_ShotGun", run},
    {"walk_free", walk}, {"idle_stand_free1"}, {"walk_free_AK47", walk}, {"run_AK47", run},
};

constexpr GangsterClip readyClips[] = {
    {"idle_crouch_AK47"},    {"idle_stand_AK47"},    {"hide_stand_idle_AK47"},
    {"idle_crouch_ShotGun"}, {"idle_stand_ShotGun"}, {"hide_stand_idle_ShotGun"},
};

constexpr GangsterClip sneakClips[] = {
    {"hide_stand_walk_AK47", walk},
    {"run_AK47", run},
    {"hide_stand_walk_ShotGun", walk},
    {"run_ShotGun", run},
};

// Blocks of five in the order that `familyOf` counts: AK47 level, ShotGun level, AK47 upwards,
// ShotGun upwards. The third clip of each block names no reload, which is what marks it as one
// that does not shoot.
constexpr GangsterClip fightingClips[] = {
    {"walk_shootfront_AK47", walk, Run_Reload_AK47},
    {"run_shootfront_AK47", run, Run_Reload_AK47},
    {"run_AK47", run},
    {"stand_shootfront_AK47", 0, Stand_Reload_AK47},
    {"crouch_shootfront_AK47", 0, Crouch_Reload_AK47},

    {"walk_shootfront_ShotGun", walk, Run_Reload_ShotGun},
    {"run_shootfront_ShotGun", run, Run_Reload_ShotGun},
    {"run_ShotGun", run},
    {"stand_shootfront_ShotGun", 0, Stand_Reload_ShotGun},
    {"crouch_shootfront_ShotGun", 0, Crouch_Reload_ShotGun},

    {"walk_shootup_Ak47", walk, Run_Reload_AK47},
    {"run_shootup_AK47", run, Run_Reload_AK47},
    {"run_AK47", run},
    {"stand_shootup_AK47", 0, Stand_Reload_AK47},
    {"crouch_shootup_Ak47", 0, Crouch_Reload_AK47},

    {"walk_shootup_ShotGun", walk, Run_Reload_ShotGun},
    {"run_shootup_ShotGun", run, Run_Reload_ShotGun},
    {"run_ShotGun", run},
    {"stand_stootup_ShotGun", 0, Stand_Reload_ShotGun},
    {"crouch_shootup_ShotGun", 0, Crouch_Reload_ShotGun},
};

constexpr GangsterClip reloadClips[] = {
    {"run_reload_AK47"},    {"stand_reload_AK47"},    {"crouch_reload_AK47"},
    {"run_reload_ShotGun"}, {"stand_reload_ShotGun"}, {"crouch_reload_ShotGun"},
};

constexpr GangsterClip deathClips[] = {
    {"die_crouch_AK47"}, {"die_crouch_ShotGun"}, {"die_frontdown"},
    {"die_backdown"},    {"die_leftdown"},       {"die_rightdown"},
};

// `FIGHTING` jumps from 0 to 3, so 3 is taken off for the table: `Walk_ShootFront_ShotGun` is 8
// and finds entry 5, the first of the second block.
constexpr int firstFighting = int(FIGHTING::Walk_ShootFront_AK47);
constexpr int familySize = 5;
constexpr int movingInFamily = 3;

/// Both ends included.
template <class Choice>
Choice between(Choice first, Choice last)
{
    // The upper bound of `Random::integer` is exclusive, hence the 1 added to include `last`.
    return Choice(Random::integer(int(first), int(last) + 1));
}

/// `end` itself is never drawn, so a fresh choice leaves out the last clip of its range; some of those clips come only
/// by other roads.
template <class Choice>
Choice before(Choice first, Choice end)
{
    return Choice(Random::integer(int(first), int(end)));
}

FIGHTING member(int family, int index)
{
    // Family 2 with index 3 gives 3 + 10 + 3 = 16, which is `Stand_ShootUp_AK47`.
    return FIGHTING(firstFighting + family * familySize + index);
}

/// A fresh pick leaves out the last moving and the last standing clip of the family.
FIGHTING drawInFamily(int family, bool moving)
{
    // Moving thus means the walking or running shot, never the pure run. Standing leaves a single
    // candidate, the upright shot; crouching comes through `drawStanding`.
    return moving ? before(member(family, 0), member(family, movingInFamily - 1))
                  : before(member(family, movingInFamily), member(family, familySize - 1));
}

int familyOf(GunType gun, bool upwards)
{
    // Relies on `AK47` being 0 and `ShotGun` 1.
    return int(gun) + (upwards ? 2 : 0);
}

} // namespace

const GangsterClip& of(IDLE choice)
{
    return idleClips[int(choice) - 1];
}

const GangsterClip& of(READYFIGHT choice)
{
    return readyClips[int(choice) - 1];
}

const GangsterClip& of(HIDE choice)
{
    return sneakClips[int(choice) - 1];
}

const GangsterClip& of(FIGHTING choice)
{
    return fightingClips[int(choice) - firstFighting];
}

const GangsterClip& of(RELOAD choice)
{
    return reloadClips[int(choice) - 1];
}

const GangsterClip& of(DIE choice)
{
    return deathClips[int(choice) - 1];
}

IDLE drawIdle(GunType gun)
{
    // With the AK47 this yields `Walk_Free2`, `Idle_Stand12` or `Walk_Free_AK47`, so a fresh idle
    // may stroll or stand but does not run.
    return gun == GunType::AK47 ? before(IDLE::Walk_Free2, IDLE::RUN_AK47) : before(IDLE::Walk_Free, IDLE::RUN_ShotGun);
}

IDLE drawRest(IDLE stroll)
{
    // The comparison goes by enum order: `Walk_Free_AK47` and `RUN_AK47` end in `Idle_Stand12`,
    // and lower values share the other two stands.
    return stroll >= IDLE::Walk_Free_AK47 ? IDLE::Idle_Stand12 : between(IDLE::Idle_Stand1, IDLE::Idle_Stand2_ShotGun);
}

READYFIGHT drawReady(GunType gun)
{
    using enum READYFIGHT;
    return gun == GunType::AK47 ? before(Idle_Crouch_AK47, Hide_Stand_Idle_AK47)
                                : before(Idle_Crouch_ShotGun, Hide_Stand_Idle_ShotGun);
}

HIDE drawSneak(GunType gun)
{
    // Each range holds one candidate once its end is left out, so he always sneaks at a walk.
    return gun == GunType::AK47 ? before(HIDE::Hide_Stand_Walk_AK47, HIDE::RUN_AK47)
                                : before(HIDE::Hide_Stand_Walk_ShotGun, HIDE::RUN_ShotGun);
}

FIGHTING drawFighting(GunType gun, bool upwards, bool moving)
{
    return drawInFamily(familyOf(gun, upwards), moving);
}

FIGHTING drawStanding(FIGHTING moving)
{
    // Whole division finds the family from any member: `Run_ShootUp_AK47` is 14, 11 / 5 is 2, and
    // the draw is between 16 and 17.
    const int family = (int(moving) - firstFighting) / familySize;
    return between(member(family, movingInFamily), member(family, familySize - 1));
}

FIGHTING drawStanding(GunType gun)
{
    return drawStanding(member(familyOf(gun, false), 0));
}

DIE drawDeath()
{
    // Five of the six deaths can come up, whatever the gun; `Die_RightDown` is the excluded end.
    return before(DIE::Die_Crouch_AK47, DIE::Die_RightDown);
}

bool holdsFire(FIGHTING choice)
{
    // `None` has to be ruled out first, because `of` would index before the start of the table.
    return choice != FIGHTING::None && !of(choice).shoots();
}

RELOAD reloadAfter(FIGHTING choice, GunType gun)
{
    if (choice != FIGHTING::None && of(choice).shoots())
        return of(choice).reload;
    return gun == GunType::AK47 ? Stand_Reload_AK47 : Stand_Reload_ShotGun;
}

} // namespace kf::GangsterClips
