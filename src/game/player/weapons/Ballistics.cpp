/*
 * Finds what a shot or blow meets along the camera's line and works out the result: a push for a
 * body, damage for an enemy, healing from a medical kit, and an impact effect. `shoot` casts a ray
 * per pellet and `strike` a sphere, and both hand their hit to `HitObject`. The same ray finds the
 * bomb or captive whose prompt is to be shown.
 */
#include "game/player/weapons/Ballistics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/PlayerR.h"
#include "game/core/Tags.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/enemies/modes/BreakBombModeManager.h"
#include "game/enemies/modes/HostageRescueModeManager.h"
#include "game/enemies/objectives/Hostage.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/player/weapons/WeaponBehavior.h"
#include "game/player/weapons/WeaponEffects.h"
#include "game/ui/match/QDT.h"

namespace kf {

Vec3 Ballistics::SprayDirection()
{
    return Camera::main()->object().forward();
}

std::optional<Hit> Ballistics::castAtCrosshair() const
{
    return Physics::raycast({rig.camera->position(), SprayDirection()}, range, bulletMask);
}

void Ballistics::shoot()
{
    // Each pellet casts and hits on its own, so three on one enemy send three hits.
    for (int pellet = 0; pellet < projectileCount; ++pellet) {
        if (const auto hit = castAtCrosshair())
            HitObject(*hit, SprayDirection());
    }
}

void Ballistics::strike()
{
    const Ray blow{rig.camera->position(), SprayDirection()};
    // The reach grows with the stance: a range of 2 and a `playerHeightMod` of 1 give 3.
    const float reach = range + range * rig.walker->stance.playerHeightMod / 2;
    if (const auto hit = Physics::sphereCast(blow, rig.walker->capsule->radius() / 3, reach, bulletMask))
        HitObject(*hit, blow.direction);
}

void Ballistics::takeMedicalKit(Object& kit)
{
    QDT::qdt->ShowAddBlood();
    profile().setBlood(PlayerR::fullBlood);
    GamePlayR::gameSoundResPlay->DrinkMedkitSound();
    kit.destroy();
}

void Ballistics::HitObject(const Hit& hit, Vec3 direction)
{
    // A grenade does its damage where it explodes, not along this line.
    if (gun.isGrenade())
        return;
    // Dividing by the step's length keeps the push equal at any step rate: 200 becomes a force of
    // 100 in a step of 0.02 seconds, and of 200 in one of 0.01.
    if (hit.body)
        hit.body->addForceAtPosition(direction * float(force) / (Time::physicsStep * 100), hit.point);
    Object& struck = hit.collider->object();
    const bool head = hit.object().tag() == Tags::GangsterHead;
    if (!head && struck.tag() == Tags::Medical)
        takeMedicalKit(struck);
    else if (head || hit.object().tag() == Tags::GangsterBody)
        struck.sendUpwards(Messages::ApplyHit, head);
    rig.holder->object().get<WeaponEffects>()->ImpactEffects2(hit);
}

bool Ballistics::BreakBombAndRescueHostage()
{
    const auto hit = castAtCrosshair();
    const Ref<Object> target = hit ? &hit->object() : nullptr;
    const auto prompt = [&](bool wanted, bool& shown, auto show) {
        // Calls the interface only when the answer changes, not at every check.
        if (std::exchange(shown, wanted) != wanted)
            (*QDT::qdt.*show)(wanted, target);
        return wanted;
    };
    switch (GameR::modeManager->curMode) {
    case GameMode::BreakBomb:
        return prompt(target && target->tag() == Tags::BombBreak, BreakBombModeManager::breakingBomb,
                      &QDT::ShowBreakBomb);
    case GameMode::HostageRescue:
        // An object with this tag needs a `Hostage` on it or above it, because the result is
        // dereferenced.
        return prompt(target && target->tag() == Tags::Hostage && !target->getInParents<Hostage>()->bRescued,
                      HostageRescueModeManager::rescueingHostag, &QDT::ShowRescueHostage);
    default:
        return false;
    }
}

} // namespace kf
