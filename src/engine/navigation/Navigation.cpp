/*
 * Connects the scene to the navigation mesh and the crowd: a surface component holds the mesh,
 * queries go to whichever mesh is current, and the update hands the frame's time to the crowd.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/detour/NavMesh.h"
#include "engine/scene/Time.h"

namespace kf {

NavMeshSurface::NavMeshSurface(std::string_view file) : mesh(NavMesh::install(Assets::bytes(file), file)) { }

NavMeshSurface::NavMeshSurface(std::vector<std::uint8_t> data) : mesh(NavMesh::install(std::move(data), "(in memory)"))
{
}

std::optional<Vec3> Navigation::nearestPoint(Vec3 point, float reach)
{
    const auto mesh = NavMesh::current();
    if (!mesh)
        return std::nullopt;
    // The mesh always offers some nearest point, so the reach is checked afterwards.
    const Vec3 nearest = mesh->nearest(point).point;
    return glm::distance(nearest, point) <= reach ? std::optional(nearest) : std::nullopt;
}

std::vector<Vec3> Navigation::findPath(Vec3 from, Vec3 to)
{
    if (!nearestPoint(from))
        return {};
    const auto mesh = NavMesh::current();
    // The goal is sought only among polygons connected to the start.
    const Place start = mesh->nearest(from), goal = mesh->nearestReachable(to, start.polygon);
    const auto corners = mesh->cornersAlong(mesh->polygonsBetween(start, goal), start.point, goal.point);
    // Copied, because the mesh reuses its corner buffer at the next call.
    return {corners.begin(), corners.end()};
}

void Navigation::update()
{
    Crowd::instance().update(Time::delta());
}

void Navigation::reset()
{
    Crowd::instance() = {};
}

} // namespace kf
