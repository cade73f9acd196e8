/*
 * Supplies the templates for a thrown grenade and a spent case, the latter split into a physical
 * body and a visible model. Each template pairs a name with a function that furnishes a fresh
 * object.
 */
#include "content/player/Projectiles.h"

#include "content/effects/Effects.h"
#include "content/sound/SoundBanks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/player/weapons/Bomb.h"
#include "game/player/weapons/ShellEjection.h"

namespace kf::content {

namespace {

void addThrownBody(Object& object, float mass)
{
    object.layer = Layers::Thrown;
    auto& body = object.add<RigidBody>();
    body.mass = mass;
    body.swept = true;
}

} // namespace

Template thrownGrenade()
{
    // The capture loads the model when the template is made, so every grenade built from it reuses
    // that one model.
    return {"Grenade", [model = loadModel("things/grenade")](Object& grenade) {
                addThrownBody(grenade, 1.6f);
                grenade.add<SphereCollider>().radius = 0.06f;
                grenade.add<Bomb>().bombBz = grenadeExplosion();
                grenade.add<BombR>();
                addModel(grenade, model);
            }};
}

Template shellBody()
{
    return {"Shell", [clinks = sounds("shell", 3)](Object& shell) {
                addThrownBody(shell, 0.1f);
                auto& box = shell.add<BoxCollider>();
                box.size = {0.02f, 0.02f, 0.05f};
                box.bounciness = 0.4f;
                shell.add<ShellEjection>().shellSounds = clinks;
            }};
}

Template shellModel()
{
    return {"ShellModel", [model = loadModel("things/shell")](Object& shell) {
                // The model lies on the `HeldWeapon` layer while its body lies on `Thrown`, so the
                // weapon camera draws it and the main camera does not.
                shell.layer = Layers::HeldWeapon;
                addModel(shell, model);
            }};
}

} // namespace kf::content
