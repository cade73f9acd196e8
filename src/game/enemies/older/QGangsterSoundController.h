#pragma once

#include "game/enemies/gunman/GangsterSoundControllerNew.h"

namespace kf {

/// The gunman's sounds, and those of the earlier gangsters' sniper rifle and knife.
class QGangsterSoundController : public GangsterSoundControllerNew {
public:
    AudioClip awpShoot;
    AudioClip awpClipout;
    AudioClip awpClipin;
    AudioClip awpBoltpullback;
    AudioClip awpBoltpullforward;
    std::vector<AudioClip> knifeShoot;
    int knifeShootIndex = 0;

    QGangsterSoundController();

private:
    void JujiClipSound();
    void JujiClipInSound();
    void JujiBoltpullSound();
    void JujiBoltpull2Sound();
    void KnifeShoot() const;
};

} // namespace kf
