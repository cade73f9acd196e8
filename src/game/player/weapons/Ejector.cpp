/*
 * Throws out one spent case for each call: after an optional delay it makes a physics body and a
 * separate visible model at the port, pushes the body, and ties the two through the body's
 * `ShellEjection`.
 */
#include "game/player/weapons/Ejector.h"

#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/player/weapons/ShellEjection.h"
#include "game/player/weapons/WeaponBehavior.h"

namespace kf {

Routine Ejector::SpawnShell()
{
    if (shellEjectDelay > 0)
        co_await Wait::seconds(shellEjectDelay);
    Object& weapon = gun.object();
    const Pose port = shellEjectPosition->pose();
    Object& shell = shellPrefabRB.instantiate(port.position, port.rotation, weapon);
    Object& model = shellPrefabMesh.instantiate(port.position, port.rotation, weapon);
    model.setLocalScale(shellScale);

    // With the default values, the sideways share of the impulse comes to between 0.14 and 0.22.
    const Vec3 direction{shellSide * Random::real(0.7f, 1.1f), shellUp * Random::real(0.6f, 1.1f),
                         shellForward * Random::real(0.4f, 0.6f)};
    shell.get<RigidBody>()->addForce(weapon.rotation() * direction * shellForce, ForceMode::Impulse);
    ShellEjection& flight = *shell.get<ShellEjection>();
    flight.rig = rig;
    flight.gunObj = gun;
    flight.lerpShell = model;
}

} // namespace kf
