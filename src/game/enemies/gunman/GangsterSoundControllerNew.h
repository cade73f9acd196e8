#pragma once

#include "game/enemies/EnemyAudio.h"

namespace kf {

/// A gunman's shots and reloads. He always fires with the same take.
class GangsterSoundControllerNew : public Component {
public:
    GangsterSoundControllerNew();

protected:
    void playAfter(float delay, AudioClip clip);

    EnemyAudio gAudio;

private:
    void onStart() override;

    void M4a1ClipSound();
    void AK47ClipSound();

    AudioClip m4a1ShootClip;
    AudioClip ak47ShootClip;
};

} // namespace kf
