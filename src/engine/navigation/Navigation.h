#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace kf {

class NavMesh;

/// Gives the scene its navigation mesh for as long as it exists.
class NavMeshSurface : public Component {
public:
    /// From a baked file such as "navigation/map2.nav", or from the bytes of one. Throws AssetError.
    explicit NavMeshSurface(std::string_view file);
    explicit NavMeshSurface(std::vector<std::uint8_t> data);

private:
    std::shared_ptr<NavMesh> mesh;
};

namespace Navigation {
/// The nearest point of the mesh within `reach`.
std::optional<Vec3> nearestPoint(Vec3 point, float reach = 2);
/// The corners of the way from `from` to the reachable point nearest to `to`, both ends included; empty off the mesh.
std::vector<Vec3> findPath(Vec3 from, Vec3 to);

/// Called by the engine: moves the agents.
void update();
/// Forgets the agents and whose route is planned next, as in a new process.
void reset();
} // namespace Navigation

} // namespace kf
