/*
 * Swaps one screen mark between an aiming dot and a pickup sign. pointAt chooses which by what it
 * is given, while onStep keeps the dot's opacity current and switches the mark off for zooming and
 * reloading.
 */
#include "game/player/body/Reticle.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/widgets/ScreenTexture.h"
#include "game/player/body/FPSPlayer.h"
#include "game/player/body/HealthPickup.h"
#include "game/player/weapons/Ironsights.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/player/weapons/WeaponBehavior.h"

namespace kf {

void Reticle::pointAt(Ref<Object> usable)
{
    if (usable) {
        const Ref<HealthPickup> box = usable->get<HealthPickup>();
        // A box without a sign of its own gets the common one. With nothing in view, pickupTex
        // keeps its last value.
        pickupTex = box && !box->healthPickupReticle.empty() ? box->healthPickupReticle : pickupReticle;
    }
    UpdateReticle(usable ? pickup : aiming);
}

void Reticle::UpdateReticle(int reticleType)
{
    crosshairTextureState = reticleType == pickup;
    CrosshairGuiObjInstance->spriteName = crosshairTextureState ? pickupTex : aimingReticle;
    CrosshairGuiObjInstance->color = crosshairTextureState ? pickupReticleColor : reticleColor;
}

void Reticle::onStep()
{
    constexpr float sightsDownTime = 0.2f;
    constexpr float dotAlpha = 0.25f;
    Object& mark = CrosshairGuiObjInstance->object();
    // For 0.2 s after a zoom neither branch applies, so the mark stays as it was, which is off.
    if (rig.player->zoomed || rig.sights->reloading)
        mark.setActive(false);
    else if (Time::now() > rig.player->zoomStopTime + sightsDownTime)
        mark.setActive(true);

    reticleColor.a = crosshairEnabled && rig.holder->current().showAimingCrosshair ? dotAlpha : 0;
    // The new alpha reaches the texture only through UpdateReticle; a sign on show has its own
    // colour and is left alone.
    if (!crosshairTextureState)
        UpdateReticle(aiming);
}

} // namespace kf
