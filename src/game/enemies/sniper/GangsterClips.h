#pragma once

#include <string_view>

namespace kf {

enum class GunType { AK47, ShotGun };

// A gangster's choice of clip in each of his states. `None` means that he must choose again.

enum class IDLE {
    None,
    Walk_Free,
    Idle_Stand1,
    Idle_Stand2_ShotGun,
    RUN_ShotGun,
    Walk_Free2,
    Idle_Stand12,
    Walk_Free_AK47,
    RUN_AK47
};

enum class READYFIGHT {
    None,
    Idle_Crouch_AK47,
    Idle_Stand_AK47,
    Hide_Stand_Idle_AK47,
    Idle_Crouch_ShotGun,
    Idle_Stand_ShotGun,
    Hide_Stand_Idle_ShotGun
};

enum class HIDE { None, Hide_Stand_Walk_AK47, RUN_AK47, Hide_Stand_Walk_ShotGun, RUN_ShotGun };
using FINDINGPLAYER = HIDE;

/// Four families, by gun and by aiming level or upwards. Each has three moving clips and then two standing ones.
enum class FIGHTING {
    None,
    Walk_ShootFront_AK47 = 3,
    Run_ShootFront_AK47,
    RUN_AK47,
    Stand_ShootFront_AK47,
    Crouch_ShootFront_AK47,
    Walk_ShootFront_ShotGun,
    Run_ShootFront_ShotGun,
    RUN_ShotGun,
    Stand_ShootFront_ShotGun,
    Crouch_ShootFront_ShotGun,
    Walk_ShootUp_Ak47,
    Run_ShootUp_AK47,
    RUN_AK472,
    Stand_ShootUp_AK47,
    Crouch_ShootUp_Ak47,
    Walk_ShootUp_ShotGun,
    Run_ShootUp_ShotGun,
    RUN_ShotGun2,
    Stand_StootUp_ShotGun,
    Crouch_ShootUp_ShotGun
};

enum class RELOAD {
    None,
    Run_Reload_AK47,
    Stand_Reload_AK47,
    Crouch_Reload_AK47,
    Run_Reload_ShotGun,
    Stand_Reload_ShotGun,
    Crouch_Reload_ShotGun
};

enum class DIE { None, Die_Crouch_AK47, Die_Crouch_ShotGun, Die_FrontDown, Die_BackDown, Die_LeftDown, Die_RightDown };

struct GangsterClip {
    std::string_view name;
    /// Metres a second; 0 for a clip that stands.
    float speed = 0;
    /// The reload that follows a clip that shoots.
    RELOAD reload = RELOAD::None;

    bool moves() const { return speed > 0; }
    bool shoots() const { return reload != RELOAD::None; }
};

namespace GangsterClips {

/// None of them takes `None`.
const GangsterClip& of(IDLE choice);
const GangsterClip& of(READYFIGHT choice);
const GangsterClip& of(HIDE choice);
const GangsterClip& of(FIGHTING choice);
const GangsterClip& of(RELOAD choice);
const GangsterClip& of(DIE choice);

/// Only the pure running clips do; with no clip picked yet he fires as well.
bool holdsFire(FIGHTING choice);

/// A fresh choice in a state never takes the last clip of its range.
IDLE drawIdle(GunType gun);
/// How he stands around at the end of a stroll.
IDLE drawRest(IDLE stroll);
READYFIGHT drawReady(GunType gun);
HIDE drawSneak(GunType gun);
FIGHTING drawFighting(GunType gun, bool upwards, bool moving);
/// Either standing clip of the same family.
FIGHTING drawStanding(FIGHTING moving);
/// Either standing clip that aims at eye level.
FIGHTING drawStanding(GunType gun);
DIE drawDeath();
/// The standing reload serves a choice that names none.
RELOAD reloadAfter(FIGHTING choice, GunType gun);

} // namespace GangsterClips

} // namespace kf
