#pragma once

#include "game/enemies/EnemyAudio.h"

namespace kf {

/// A gangster's shots, reloads and last cry.
class GangsterSoundControllerS : public Component {
public:
    GangsterSoundControllerS();

private:
    void onCreate() override { audio.addTo(object()); }

    /// A gangster keeps the take that he draws for his first shot.
    void playShot(const std::vector<AudioClip>& takes);
    void AK47ClipSound();
    void AK47ClipInSound();
    void GunClipSound();
    void GunClipOutSound();
    void GunClipInSound();
    /// The end of the shotgun's reload, which makes no sound.
    void GunBoltpullSound() { }

    EnemyAudio audio;
    AudioClip shot;
};

} // namespace kf
