/*
 * Senses what is under and in front of the player's capsule, by casts and by the contacts that
 * physics reports. The casts start at the body's middle, and `walker.clipMask` decides what they
 * see. Slopes are judged twice, by a ray and by contacts, and both go through `tooSteep`. What
 * contacts set lasts until `endCollision` clears it, whereas the ray's findings last until the ray
 * hits again.
 */
#include "game/player/movement/Footing.h"

#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/movement/Footsteps.h"

namespace kf {

bool Footing::probe()
{
    // With `playerHeightMod` 0 and a radius of 0.5, the sphere of 0.45 travels 0.75 m and so
    // reaches 1.2 m down, just past the standing capsule's end at 1.1 m.
    const float heightMod = walker.stance.playerHeightMod;
    const float capsuleCastHeight = heightMod * 0.5f + (heightMod > 1 ? 0.25f : 0.75f);
    const float rayCastHeight = heightMod + 2.6f;
    const Ray down{walker.object().position(), -Axis::up};
    // The ray reaches deeper than the sphere, so steepness and material are known shortly before
    // landing. On a miss both keep their last values.
    if (const auto hit = Physics::raycast(down, rayCastHeight, walker.clipMask)) {
        rayTooSteep = tooSteep(hit->normal);
        walker.rig.footsteps->materialType = hit->collider->object().tag();
    }
    return Physics::sphereCast(down, walker.capsule->radius() * 0.9f, capsuleCastHeight, walker.clipMask).has_value();
}

bool Footing::wallAhead() const
{
    const Object& self = walker.object();
    const float heightMod = walker.stance.playerHeightMod;
    // It shrinks with the body, or a crouching player would be stopped by the beam being ducked under.
    const float stature = walker.capsule->height() / walker.stance.standingCapsuleheight();
    const Vec3 sweepPos = self.position() + Axis::up * (0.1f + heightMod * 0.05f);
    // Crouched at 1.375 of 2.2 m, `stature` is 0.625 and its square 0.39, which lowers the top of
    // the sweep from 0.75 to 0.29 m above the middle.
    const Vec3 sweepHeight = self.position() + Axis::up * (0.75f + heightMod * 0.375f) * stature * stature;
    const auto hit = Physics::capsuleCast(sweepPos, sweepHeight, walker.capsule->radius() / 2, self.forward(),
                                          heightMod * 0.2f + 0.4f, walker.clipMask);
    // Something with a rigid body does not count as a wall.
    return hit && !hit->body;
}

void Footing::TrackCollision(const Collision& col)
{
    constexpr float steepestPlatform = 70;
    Object& self = walker.object();
    Object& other = col.collider->object();
    // Only contacts below the centre of the capsule's lower cap are underfoot; those higher up are
    // walls and must not count as slopes.
    const float lowerCentre = self.position().y - walker.capsule->height() / 2 + walker.capsule->radius();
    for (const Contact& contact : col.contacts) {
        if (contact.point.y >= lowerCentre)
            continue;
        if (!self.parent() && other.layer == Layers::MovingPlatform
            && angleBetween(contact.normal, Axis::up) < steepestPlatform)
            self.setParent(other);
        // The last contact underfoot decides.
        capsuleTooSteep = tooSteep(contact.normal);
    }
}

void Footing::endCollision()
{
    if (walker.object().parent())
        walker.object().setParent(nullptr);
    capsuleTooSteep = false;
    // `Swimming::submerge` sets this again while the player is still in a water zone.
    walker.water.inWater = false;
}

bool Footing::tooSteep(Vec3 normal) const
{
    // A slope of exactly `slopeLimit` can still be walked, and under water none is too steep.
    return angleBetween(normal, Axis::up) > float(slopeLimit) && !walker.water.inWater;
}

} // namespace kf
