/*
 * Carries the player through hits, death, aiming and restart. Damage messages lower the health in
 * the profile and set off the blood overlay, the cry and the jolt of the view, and a fatal one
 * ends the match. Each physics step tilts the view of a dead player, answers the restart key,
 * turns the display's zoom request into the aiming state, and finally clears the requests.
 */
#include "game/player/body/FPSPlayer.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Tween.h"
#include "game/core/GameR.h"
#include "game/core/Layers.h"
#include "game/core/Messages.h"
#include "game/core/PlayerR.h"
#include "game/player/body/ScreenFade.h"
#include "game/player/body/TimeControl.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/weapons/Ironsights.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/player/weapons/WeaponBehavior.h"
#include "game/ui/match/OverUI.h"
#include "game/ui/match/PlayUI.h"

#include <algorithm>

namespace kf {

namespace {

void ignoreIdleLayerPairs()
{
    using namespace Layers;
    constexpr int spare = 9;
    constexpr std::pair<int, int> pairs[] = {
        {Player, Thrown},     {Thrown, Thrown},     {Player, spare},     {spare, HitBox},     {HeldWeapon, HitBox},
        {HeldWeapon, Thrown}, {HeldWeapon, Player}, {HeldWeapon, World}, {HeldWeapon, spare}, {Thrown, Barrier}};
    // Switches off collisions between the two layers for the whole physics world, not just for the
    // player.
    for (const auto& [a, b] : pairs)
        Physics::ignoreLayerCollision(a, b);
}

/// From 50 to 100 degrees either way, or once in a while none.
float drawJoltAngle()
{
    const int angle = Random::integer(100, -100);
    return float(angle > 0 ? std::max(angle, 50) : angle < 0 ? std::min(angle, -50) : 0);
}

} // namespace

FPSPlayer::FPSPlayer()
{
    listen(Messages::ApplyDamage, [this](float damage) { ApplyDamage(damage); });
    listen(Messages::HealPlayer, [this](float amount) { HealPlayer(amount); });
}

void FPSPlayer::onStart()
{
    ignoreIdleLayerPairs();
}

void FPSPlayer::onStep()
{
    tiltViewIfDead();
    if (Input::held(keys.restartScene) && !restarting)
        restart();
    toggleAim();
    // Must come last, since toggleAim reads the zoom request that this clears.
    FixedUpdateDelay();
}

void FPSPlayer::FixedUpdateDelay()
{
    PlayUI& hud = *PlayUI::playUIScript;
    hud.bZoom = hud.bCrouch = hud.bJump = false;
}

void FPSPlayer::tiltViewIfDead()
{
    constexpr float onItsSide = 270;
    constexpr float fallRate = 45;
    Object& head = *rig.camera->parent();
    Vec3 angles = head.euler();
    if (profile().blood > 0)
        angles.z = 0;
    else
        // The three angles blend as one vector, so the view also swings a little as it falls onto its side.
        angles = slerp(angles, Vec3(angles.x, angles.y, onItsSide), Time::delta() * fallRate);
    head.setEuler(angles);
}

void FPSPlayer::restart()
{
    // The reload must not run in slowed or stopped time.
    Time::setScale(1);
    levelLoadFade->fadeAndReload();
    // The key is read as held, so without this each further step would start the reload again.
    restarting = true;
    for (const Ref<Object>& child : children) {
        for (const Ref<PlayerPart>& part : child->getAllInChildren<PlayerPart>())
            part->setEnabled(false);
    }
}

void FPSPlayer::toggleAim()
{
    PlayUI& hud = *PlayUI::playUIScript;
    const bool lowered = rig.walker->gunLowered();
    // A lowered gun counts as a released button, and the line after the toggle also ends any
    // aiming already under way.
    const bool request = hud.bZoom && rig.holder->current().canZoom && !lowered;
    zoomButton.step(request, rig.sights->zoomMode, zoomed);
    zoomed = zoomed && !lowered;

    // Compares with the end of the last step, so aiming that a reload or a weapon switch cleared
    // in between is caught here as well as a press that ended it.
    const bool stopped = std::exchange(wasZoomed, zoomed) && !zoomed;
    if (stopped)
        zoomStopTime = Time::now();
    // One button toggles both aiming and the scope. A scope left open alone would turn every later press upside down.
    if (!zoomed && (stopped || hud.bZoom) && (hud.bSight || hud.bShooting))
        hud.ShowWp();
}

void FPSPlayer::ApplyDamage(float damage)
{
    PlayerR& player = profile();
    // Health of 0 marks the player dead, so later hits can't end the match a second time.
    if (!GameR::playing() || player.blood <= 0)
        return;
    // A damage of 20 at a defense power of 0.5 costs 10 health.
    const float taken = damage * player.defensePower();
    const bool fatal = player.ReduceBlood(taken) <= 0;
    if (fatal) {
        // A hit larger than the remaining health would leave it below zero.
        player.setBlood(0);
        OverUI::EndMatch(false, 0);
    }
    showScreenBlood();
    cryOut(taken);
    if (Random::integer(0, 10) >= 5)
        joltCamera(taken);
    // Done last, after the effects of the hit, and leaves the player with empty hands.
    if (fatal)
        rig.holder->DropIndicatedWeapon1(PlayerWeapons::emptyHands);
}

void FPSPlayer::showScreenBlood()
{
    PlayUI& hud = *PlayUI::playUIScript;
    Object& overlay = hud.bloodTweenAlpha->object();
    overlay.setActive(true);
    // A random turn makes the same overlay look different from hit to hit.
    overlay.setLocalEuler({0, 0, Random::integer(0, 360)});
    hud.bloodTweenAlpha->replay();
    hud.updatePlayData();
}

void FPSPlayer::cryOut(float taken)
{
    constexpr float heavyHit = 30;
    constexpr float lowHealth = 40;
    const bool underWater = rig.walker->water.holdingBreath;
    // Cries are spaced by the random pause set below. Above water both pain clips must be set,
    // while under water only the drowning one is used.
    if (Time::now() <= gotHitTimer || (!underWater && !(painBig && painLittle)))
        return;
    // The health already lacks this hit: a loss of 31, or a loss of 5 that leaves 39, brings the
    // big cry.
    const bool bad = taken > heavyHit || profile().blood < lowHealth;
    Audio::playAt(underWater ? painDrown : bad ? painBig : painLittle, rig.camera->position());
    gotHitTimer = Time::now() + Random::real(0.5f, 0.75f);
}

void FPSPlayer::joltCamera(float taken)
{
    constexpr float largestShare = 0.15f;
    const Vec3 jolt{drawJoltAngle(), drawJoltAngle(), 0};
    // Aiming cuts the jolt to a third until the cap is reached. At a painScreenKickAmt of 0.016
    // the divisor is 0.16, so a loss of 0.024 gives the full 0.15, and when aiming it takes 0.072.
    const float share = std::clamp((zoomed ? taken / 3 : taken) / (painScreenKickAmt * 10), 0.f, largestShare);
    Object& camera = *rig.camera;
    // Only a share of the way to the jolted angle is covered, so even a draw of 100 degrees turns
    // the camera by a small part of it.
    camera.setLocalRotation(slerp(camera.localRotation(), fromEuler(camera.localEuler() - jolt), share));
}

void FPSPlayer::Die()
{
    FPSRigidBodyWalker& walker = *rig.walker;
    Audio::playAt(walker.water.drowning ? dieDrown : die, rig.camera->position());
    // Needs a TimeControl on the same object.
    object().get<TimeControl>()->bulletTimeActive = false;
    // Zeroed so that the last input does not keep the body walking.
    walker.inputX = walker.inputY = 0;
    walker.sprint.cancelSprint = true;
}

} // namespace kf
