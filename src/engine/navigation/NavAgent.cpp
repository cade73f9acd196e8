/*
 * Keeps an object and its route over the mesh in step, and moves both at the velocity the crowd
 * asks for. The route is made on demand, and made again when the mesh changes.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/detour/Route.h"
#include "engine/scene/Object.h"

namespace kf {

namespace {
/// Below this speed it has no way to face.
constexpr float Creeping = 0.2f;
} // namespace

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::setDestination(Vec3 newTarget)
{
    target = newTarget;
}

Vec3 NavAgent::destination() const
{
    const Route* way = currentRoute();
    return way ? way->destination() : object().position();
}

float NavAgent::remainingDistance() const
{
    Route* way = currentRoute();
    return way ? way->length() : 0;
}

void NavAgent::halt()
{
    halted = true;
    ownVelocity = Vec3(0);
}

void NavAgent::onEnable()
{
    Crowd::instance().join(*this);
}

// Though const, this may move the object: one that is no longer at knownPosition is put on the
// mesh first.
Route* NavAgent::currentRoute() const
{
    const auto mesh = NavMesh::current();
    if (!mesh)
        return nullptr;
    const bool elsewhere = !route || !route->isOn(*mesh);
    if (elsewhere || object().position() != knownPosition) {
        if (elsewhere)
            route = std::make_unique<Route>(mesh, object().position());
        else
            route->jumpTo(object().position());
        object().setPosition(route->position());
        // Read back from the object, since the next comparison is with what it reports.
        knownPosition = object().position();
    }
    if (target)
        route->aimAt(*target);
    return route.get();
}

// Needs the route that currentRoute made earlier in the same update.
void NavAgent::walk(Vec3 wantedVelocity, Vec3 push, float seconds)
{
    ownVelocity = moveTowards(ownVelocity, wantedVelocity, acceleration * seconds);
    // The push moves the agent but is not kept in its own velocity; the two together are capped at
    // `speed`.
    const Vec3 motion = moveTowards(Vec3(0), ownVelocity + push, speed) * seconds;
    if (motion == Vec3(0))
        return;
    route->moveBy(motion);
    object().setPosition(route->position());
    knownPosition = object().position();
    faceItsWay(seconds);
}

void NavAgent::faceItsWay(float seconds)
{
    if (angularSpeed <= 0 || glm::length(ownVelocity) < Creeping)
        return;
    const Quat now = object().rotation(), wanted = lookRotation(ownVelocity);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const float angle = degrees(2 * std::acos(clamp01(std::abs(glm::dot(now, wanted)))));
    const float step = angularSpeed * seconds;
    // With 90 degrees to go and a step of 6, it blends by 1/15.
    object().setRotation(angle > step ? slerp(now, wanted, step / angle) : wanted);
}

} // namespace kf
