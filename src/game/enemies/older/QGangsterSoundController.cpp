#include "game/enemies/older/QGangsterSoundController.h"

#include "game/core/Messages.h"

namespace kf {

QGangsterSoundController::QGangsterSoundController()
{
    listen(Messages::JujiShootSound, [this] { gAudio.play(awpShoot); });
    listen(Messages::JujiClipSound, [this] { JujiClipSound(); });
    listen(Messages::KnifeShoot, [this] { KnifeShoot(); });
}

void QGangsterSoundController::JujiClipSound()
{
    gAudio.play(awpClipout);
    playAfter(1, awpClipin);
    playAfter(1.5f, awpBoltpullback);
    playAfter(2, awpBoltpullforward);
}

void QGangsterSoundController::KnifeShoot() const
{
    if (knifeShootIndex < std::ssize(knifeShoot))
        gAudio.play(knifeShoot[knifeShootIndex]);
}

} // namespace kf
