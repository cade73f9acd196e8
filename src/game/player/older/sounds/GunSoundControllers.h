/*
 * Declares the sound controllers of the gun models. Their constructors fill in the step table that
 * the base class plays; the knife and the rotary gun also override `onShot`.
 */
#pragma once

#include "game/player/older/sounds/GunSoundController.h"

namespace kf {

struct AK47SoundController1 : GunSoundController {
    AK47SoundController1();
};

struct An94SoundController : GunSoundController {
    An94SoundController();
};

struct AnacondaSoundController : GunSoundController {
    AnacondaSoundController();
};

struct As50gSoundController : GunSoundController {
    As50gSoundController();
};

struct Awp1BLTSoundController : GunSoundController {
    Awp1BLTSoundController();
};

struct Balrog1SoundController : GunSoundController {
    Balrog1SoundController();
};

struct Hk23SoundController : GunSoundController {
    Hk23SoundController();
};

struct M4SoundController : GunSoundController {
    M4SoundController();
};

struct M60gSoundController : GunSoundController {
    M60gSoundController();
};

struct Mg3SoundController : GunSoundController {
    Mg3SoundController();
};

struct QbarrelSoundController : GunSoundController {
    QbarrelSoundController();
};

struct SfgunSoundController : GunSoundController {
    SfgunSoundController();
};

struct Spas12ex2SoundController : GunSoundController {
    Spas12ex2SoundController();
};

struct Trg42SoundController : GunSoundController {
    Trg42SoundController();
};

class KnifeSoundController : public GunSoundController {
public:
    KnifeSoundController();

    /// Each stab plays any one of these.
    std::vector<AudioClip> shoot;
    // Played for "ShootEmptySound", outside the step table.
    AudioClip shootEmpty;

private:
    // Picks the stab's clip into `Shoot` before the step plays it.
    void onShot() override;
};

/// Also follows the spin of a rotary gun's barrels, in flags that all such guns share.
class M249SoundController : public GunSoundController {
public:
    // True from the start; `SpinUpOver` clears it and a spin-down sets it again.
    static inline bool bSpinUp = true;
    static inline bool hasSpinUp = false;
    // Set by a shot, and cleared when the spin-down is over.
    static inline bool bSpinDown = false;
    // A spin-down has begun since the last shot, so further requests are ignored.
    static inline bool hasSpinDown = false;

    M249SoundController();

    AudioClip spinup, spindown;

private:
    void onShot() override;

    void SpinUpDown();
    // Static, since it changes nothing but the shared flags.
    static void SpinDownOver();
    static void SpinUpOver();
};

} // namespace kf
