#pragma once

#include "game/enemies/EnemyAudio.h"

namespace kf {

/// A gunman's shots and reloads. He always fires with the same take.
class GangsterSoundControllerNew : public Component {
public:
    GangsterSoundControllerNew();

protected:
    EnemyAudio gAudio;

private:
    void onStart() override;

    void M4a1ClipSound();
    void M4a1ClipOutSound();
    void M4a1ClipInSound();
    void AK47ClipSound();
    void AK47ClipInSound();

    AudioClip m4a1ShootClip;
    AudioClip ak47ShootClip;
};

} // namespace kf
