#pragma once

#include "engine/navigation/detour/NavMesh.h"

#include <DetourPathCorridor.h>

namespace kf {

/// Where one agent is on the mesh, and its way to its goal. Until a new goal is planned for, it follows the old way.
class Route {
public:
    /// The next straight stretch.
    struct Leg {
        /// Level, and zero at the end of the way.
        Vec3 direction{0};
        /// The way that is left, as far as two corners ahead.
        float wayInSight = 0;
    };

    Route(const std::shared_ptr<NavMesh>& mesh, Vec3 start);

    /// It does not keep its mesh alive, so ask this before anything else.
    bool isOn(const NavMesh& other) const { return mesh == &other && !meshLife.expired(); }
    Vec3 position() const;
    Vec3 destination() const { return target ? goal.point : position(); }

    void aimAt(Vec3 newTarget);
    bool needsPlan() const;
    void plan();
    Leg nextLeg();
    float length();

    /// Along the surface, as far as its edges allow.
    void moveBy(Vec3 motion);
    void jumpTo(Vec3 point);

private:
    NavMesh* mesh;
    std::weak_ptr<NavMesh> meshLife;
    dtPathCorridor corridor;
    std::optional<Vec3> target;
    Place goal;
    bool planned = true;
    /// The polygon from which a short cut was last looked for.
    dtPolyRef straightenedAt = 0;
};

} // namespace kf
