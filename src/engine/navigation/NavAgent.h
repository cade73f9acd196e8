#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace kf {

class Route;

/// Walks its object over the navigation mesh, around other agents. An object that is off the mesh, at first or after
/// being moved by hand, is put on its nearest point. Without a mesh it stays where it is.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    float speed = 3.5f;
    float acceleration = 16;
    /// Degrees a second at which it turns to face its way; 0 leaves the rotation alone.
    float angularSpeed = 360;
    float radius = 0.4f;

    /// Cheap to repeat every frame.
    void setDestination(Vec3 target);
    /// The reachable point nearest to the last target, at once; before any target, where it stands.
    Vec3 destination() const;
    /// Along the way.
    float remainingDistance() const;
    Vec3 velocity() const { return ownVelocity; }

    /// Holds, whatever destinations are set, until `resume`.
    void halt();
    void resume() { halted = false; }

private:
    friend class Crowd;

    void onEnable() override;

    /// Its way over the scene's mesh from where its object is; null without a mesh.
    Route* currentRoute() const;
    void walk(Vec3 wantedVelocity, Vec3 push, float seconds);
    void faceItsWay(float seconds);

    std::optional<Vec3> target;
    mutable std::unique_ptr<Route> route;
    /// The object's position when the route was last in step with it.
    mutable Vec3 knownPosition{0};
    Vec3 ownVelocity{0};
    bool halted = false;
    bool inCrowd = false;
};

} // namespace kf
