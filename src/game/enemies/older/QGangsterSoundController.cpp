/*
 * Turns the rifle and knife messages into sounds. A reload is a chain in which each step plays its
 * clip and names the next through playThen(): clip out, clip in, bolt back, then bolt forward,
 * which ends it.
 */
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
    playThen(awpClipout, "JujiClipInSound", 1, [this] { JujiClipInSound(); });
}

void QGangsterSoundController::JujiClipInSound()
{
    playThen(awpClipin, "JujiBoltpullSound", 0.5f, [this] { JujiBoltpullSound(); });
}

void QGangsterSoundController::JujiBoltpullSound()
{
    playThen(awpBoltpullback, "JujiBoltpull2Sound", 0.5f, [this] { JujiBoltpull2Sound(); });
}

void QGangsterSoundController::JujiBoltpull2Sound()
{
    gAudio.play(awpBoltpullforward);
}

void QGangsterSoundController::KnifeShoot() const
{
    // An index past the end, as with an empty list, plays nothing.
    if (knifeShootIndex < std::ssize(knifeShoot))
        gAudio.play(knifeShoot[knifeShootIndex]);
}

} // namespace kf
