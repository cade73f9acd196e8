/*
 * Builds the objects of a match that are not people: the medical kit, the bomb, the crystal and
 * the decoy. Each template pairs a name with a build function that adds the model, the collider
 * and the behaviour. The kit and the bomb share `addTarget`, which makes them things to hit,
 * whereas the crystal and the decoy need other layers and shapes and set up their own.
 */
#include "content/enemies/Things.h"

#include "content/effects/Effects.h"
#include "content/sound/SoundBanks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/enemies/objectives/BreakBomb.h"
#include "game/enemies/zombie/Egg.h"
#include "game/player/world/EffectSound.h"
#include "game/player/world/TargetCamera.h"

namespace kf::content {

namespace {

/// A model with a box to shoot at.
void addTarget(Object& thing, std::string_view model, std::string_view tag, Vec3 size)
{
    addModel(thing, loadModel(model));
    thing.setTag(tag);
    thing.layer = Layers::HitBox;
    thing.add<BlobShadow>();
    auto& box = thing.add<BoxCollider>();
    box.size = size;
    // Raises the box by half its height so that it stands on the object's origin: a height of 0.7
    // puts the centre at 0.35 and the box from 0 to 0.7.
    box.center.y = size.y / 2;
}

void buildMedicalKit(Object& kit)
{
    addTarget(kit, Models::medical, Tags::Medical, {0.8f, 0.7f, 0.6f});
}

void buildBomb(Object& bomb)
{
    addTarget(bomb, Models::bomb, Tags::BombBreak, {0.7f, 0.3f, 0.45f});
    bomb.add<BreakBomb>().explosionEffect = grenadeExplosion();
}

void buildCrystal(Object& crystal)
{
    addModel(crystal, loadModel(Models::crystal));
    crystal.add<BlobShadow>().radius = 1.2f;
    crystal.add<TargetCamera>();
    crystal.add<EffectSound>().shuijing = sound("crystal");

    // The collider sits on a child, so it can be on the world layer and above the foot without
    // changing the crystal's own layer or position. The light shares that raised place.
    Object& core = crystal.addChild("Core");
    core.setLocalPosition({0, 1.1f, 0});
    core.layer = Layers::World;
    core.add<CapsuleCollider>().setSize(0.55f, 3);

    auto& glow = core.add<PointLight>();
    glow.color = {0.2f, 0.85f, 0.9f};
    glow.range = 6;
}

void buildDecoy(Object& decoy)
{
    addModel(decoy, loadModel(Models::decoy));
    decoy.setTag(Tags::Egg);
    decoy.layer = Layers::Thrown;
    decoy.add<SphereCollider>().radius = 0.31f;

    // The throw's force sends this mass some six metres.
    auto& body = decoy.add<RigidBody>();
    body.mass = 6;
    body.drag = 0.4f;
    // Without rotation the decoy slides instead of rolling, and sweeping is for thin obstacles
    // that a fast body could skip between two steps.
    body.freezeRotation = body.swept = true;
    decoy.add<Egg>();
}

} // namespace

Template medicalKit()
{
    return {"Medical", buildMedicalKit};
}

Template crystal()
{
    return {"Crystal", buildCrystal};
}

Template decoy()
{
    return {"Decoy", buildDecoy};
}

Template bomb()
{
    return {"Bomb", buildBomb};
}

} // namespace kf::content
