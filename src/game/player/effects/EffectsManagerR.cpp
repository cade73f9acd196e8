/*
 * Creates the effects of shots, hits and deaths at the points it is given. The muzzle fire is one
 * object, moved and replayed for each shot, while the others are instantiated anew, turned as the
 * main camera is. Wall hits and blood keep separate times, so neither holds back the other.
 */
#include "game/player/effects/EffectsManagerR.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/GameResR.h"
#include "game/core/campaign/ModeManagerR.h"

namespace kf {

namespace {

void place(const Template& effect, Vec3 point)
{
    effect.instantiate(point, Camera::main()->object().rotation());
}

void placeSparingly(const Template& effect, Vec3 point, float& lastTime)
{
    constexpr float shortestGap = 0.2f;
    // Requests at 1.0, 1.1 and 1.3 seconds place the first and the third. A dropped request leaves
    // the stored time alone, so steady fire cannot put the effect off for good.
    if (Time::now() <= lastTime + shortestGap)
        return;
    lastTime = Time::now();
    place(effect, point);
}

} // namespace

void EffectsManagerR::PlayFireEffect(const Object& point)
{
    if (!muzzleFire)
        muzzleFire = GamePlayR::gameRes->fireEffect.instantiate();
    muzzleFire->setPosition(point.position());
    muzzleFire->setRotation(point.rotation());
    muzzleFire->get<ParticleSystem>()->play();
}

void EffectsManagerR::PlayHitWallEffect(Vec3 point)
{
    placeSparingly(GamePlayR::gameRes->hitWallEffect, point, preHitWallEffect);
}

void EffectsManagerR::PlayBloodOutEffect(Vec3 point)
{
    const GameResR& templates = *GamePlayR::gameRes;
    const bool zombies = GameR::modeManager->curMode == GameMode::ZombieMode;
    placeSparingly(zombies ? templates.bloodOutEffectGreen : templates.bloodOutEffectRed, point, prebloodOutEffect);
}

void EffectsManagerR::PlayZombieDieExplosion(Vec3 point)
{
    place(GamePlayR::gameRes->zombieDieExplosion, point);
}

} // namespace kf
