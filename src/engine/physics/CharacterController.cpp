/*
 * Moves a capsule by casts: up by the rise and the step height, then sideways, then down again.
 * advance makes one cast and shifts the position it is given, and slide repeats it along what is
 * in the way. The object itself is moved once, at the end, and onGround decides whether the next
 * move may step up.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/Physics.h"

namespace kf {

namespace {

/// The gap that it keeps, so that no cast starts inside what it last met.
constexpr float Skin = 0.02f;
/// The upward part of the normal of the steepest ground.
constexpr float SteepestGround = 0.5f;
constexpr int MostSlides = 3;

} // namespace

void CharacterController::move(Vec3 motion)
{
    const Vec3 start = object().position();
    Vec3 position = start;
    advance(position, Axis::up * (std::max(motion.y, 0.f) + (onGround ? stepHeight : 0)));
    // How much of the step height was really gained. For a rise of 0.1 and a step of 0.3 under a
    // ceiling that stops it at 0.25, it is 0.15, and the drop takes just that back.
    const float lift = std::max(position.y - start.y - std::max(motion.y, 0.f), 0.f);
    slide(position, flattened(motion));

    const Vec3 drop = Axis::up * (std::min(motion.y, 0.f) - lift);
    const float lowest = position.y + drop.y;
    const auto ground = advance(position, drop);
    onGround = ground && ground->y >= SteepestGround;
    // Ground that is too steep does not hold the capsule, so the rest of the drop is spent sliding
    // down it.
    if (ground && !onGround)
        slide(position, Axis::up * (lowest - position.y));
    object().setPosition(position);
}

std::optional<Vec3> CharacterController::advance(Vec3& position, Vec3 motion) const
{
    const Vec3 middle = position + object().rotation() * center;
    const Vec3 toEnd = Axis::up * std::max(height() / 2 - radius(), 0.f);
    const Vec3 direction = normalized(motion);
    const auto hit = Physics::capsuleCast(middle - toEnd, middle + toEnd, radius(), direction,
                                          glm::length(motion) + Skin, Physics::collisionMask(object().layer));
    // The cast looks Skin further than the motion and the capsule stops Skin short: a hit at 0.5
    // allows 0.48. A hit nearer than Skin gives no motion, not a backward one.
    position += hit ? direction * std::max(hit->distance - Skin, 0.f) : motion;
    return hit ? std::optional(hit->normal) : std::nullopt;
}

void CharacterController::slide(Vec3& position, Vec3 motion) const
{
    const bool level = motion.y == 0;
    for (int i = 0; i < MostSlides; ++i) {
        const Vec3 goal = position + motion;
        const auto normal = advance(position, motion);
        if (!normal)
            return;
        // For level motion the wall counts as upright, so a slope cannot turn the motion upwards.
        const Vec3 wall = level ? normalized(flattened(*normal)) : *normal;
        motion = goal - position - wall * glm::dot(goal - position, wall);
    }
}

} // namespace kf
