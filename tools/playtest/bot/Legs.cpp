/*
 * Steers the player by tilting the joystick along a path over the navigation mesh. walk is meant
 * for every frame: it plans anew at intervals, drops the corners already reached and heads for the
 * next, while a check on progress may put a random detour in its place. retreat uses no path, but
 * picks the first open direction. Both end in push, which makes a world direction a tilt relative
 * to the view.
 */
#include "playtest/bot/Legs.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/player/camera/SmoothMouseLook.h"
#include "playtest/bot/Fingers.h"

namespace kf::playtest {

namespace {

constexpr float centreHeight = 1.1f;
constexpr int framesBetweenPlans = 15;
constexpr float cornerReach = 0.45f;
/// He is stuck if he has not come this far in so many frames.
constexpr float leastProgress = 0.5f;
constexpr int stuckFrames = 45;
constexpr int detourFrames = 30;
constexpr int retreatDirections = 12;
constexpr float retreatStride = 3;

Vec3 centre()
{
    return Object::findWithTag(Tags::Player)->position();
}

Vec3 feet()
{
    return centre() - Axis::up * centreHeight;
}

bool isOpen(Vec3 direction)
{
    return Navigation::nearestPoint(feet() + direction * retreatStride, 0.6f)
           && !Physics::sphereCast({centre(), direction}, 0.4f, retreatStride, Layers::Solid);
}

} // namespace

float Legs::distanceTo(Vec3 place)
{
    return glm::distance(feet(), place);
}

void Legs::stand(Fingers& fingers)
{
    fingers.pushStick(Vec2(0));
    // Makes the next walk plan at once, and keeps time spent standing from counting as being
    // stuck.
    framesUntilPlanning = framesStuck = 0;
}

Vec3 Legs::walk(Fingers& fingers, Vec3 goal)
{
    if (--framesUntilPlanning <= 0) {
        framesUntilPlanning = framesBetweenPlans;
        way = Navigation::findPath(feet(), goal);
        if (!way.empty())
            way.erase(way.begin());
    }
    while (!way.empty() && horizontalDistance(way.front(), feet()) < cornerReach)
        way.erase(way.begin());

    // With no corners left, or no path found, he heads straight for the goal.
    const Vec3 direction = normalized(flattened((way.empty() ? goal : way.front()) - feet()));
    breakFreeIfStuck(fingers, direction);
    // The detour changes only the stick; the caller still gets the direction of the way.
    push(fingers, --framesOfDetour > 0 ? detour : direction);
    return direction;
}

void Legs::retreat(Fingers& fingers, Vec3 threat)
{
    const Vec3 away = normalized(flattened(feet() - threat));
    for (int i = 0; i < retreatDirections; ++i) {
        // Fans out from straight away, to alternate sides: 0, 30, -30, 60, -60 and so on to 180
        // degrees.
        const float angle = float((i + 1) / 2) * (i % 2 ? 360.f : -360.f) / retreatDirections;
        const Vec3 direction = angleAxis(angle, Axis::up) * away;
        if (isOpen(direction))
            return push(fingers, direction);
    }
    stand(fingers);
}

void Legs::push(Fingers& fingers, Vec3 direction)
{
    const Object& view = SmoothMouseLook::smoothMouseLook->object();
    // The forward axis is flattened, or looking up or down would weaken the push.
    fingers.pushStick({glm::dot(direction, view.right()), glm::dot(direction, normalized(flattened(view.forward())))});
}

void Legs::breakFreeIfStuck(Fingers& fingers, Vec3 direction)
{
    if (horizontalDistance(feet(), lastProgress) > leastProgress) {
        lastProgress = feet();
        framesStuck = 0;
    } else if (++framesStuck > stuckFrames) {
        framesStuck = 0;
        framesOfDetour = detourFrames;
        detour = angleAxis(luck.real(-120, 120), Axis::up) * direction;
        fingers.tap("Jump");
    }
}

} // namespace kf::playtest
