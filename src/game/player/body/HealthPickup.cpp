/*
 * Answers the use key's message: it plays a sound, sends the player a heal message and removes the
 * box if it is single-use.
 */
#include "game/player/body/HealthPickup.h"

#include "engine/scene/Object.h"
#include "game/core/Messages.h"
#include "game/core/PlayerR.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/camera/CameraKick.h"

namespace kf {

HealthPickup::HealthPickup()
{
    listen(Messages::PickUpItem, [this] { PickUpItem(); });
}

void HealthPickup::PickUpItem()
{
    Object& playerObj = *CameraKick::ofMainCamera().playerObj;
    // At or above the limit the box is refused: it plays the other sound and stays for later.
    const bool full = profile().blood >= playerObj.get<FPSPlayer>()->maximumHitPoints;
    Audio::playAt(full ? fullSound : pickupSound, object().position(), 0.75f);
    if (full)
        return;
    // FPSPlayer's handler for this leaves the health unchanged.
    playerObj.send(Messages::HealPlayer, healthToAdd);
    if (removeOnUse)
        object().destroy();
}

} // namespace kf
