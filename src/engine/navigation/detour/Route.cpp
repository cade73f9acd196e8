/*
 * Keeps an agent on a navigation mesh with a Detour path corridor, whose first polygon holds the
 * agent and whose last holds the end of its way. aimAt picks a reachable goal, needsPlan tells
 * whether the corridor must be planned again, and plan swaps in the new polygons. nextLeg and
 * moveBy work on whatever corridor there is, so an old way stays in use until plan is called.
 */
#include "engine/navigation/detour/Route.h"

#include <array>
#include <utility>

namespace kf {

namespace {
constexpr float ShortCutRange = 15;
/// A way that was cut short is planned further when this few of its polygons are left.
constexpr int FewPolygons = 3;
} // namespace

Route::Route(const std::shared_ptr<NavMesh>& mesh, Vec3 start) : mesh(mesh.get()), meshLife(mesh)
{
    // init allocates the polygon buffer that reset, called by jumpTo, writes into, so it must come
    // first.
    corridor.init(NavMesh::LongestPath);
    jumpTo(start);
}

Vec3 Route::position() const
{
    const float* xyz = corridor.getPos();
    return {xyz[0], xyz[1], xyz[2]};
}

void Route::aimAt(Vec3 newTarget)
{
    if (std::exchange(target, newTarget) == newTarget)
        return;
    goal = mesh->nearestReachable(newTarget, corridor.getFirstPoly());
    // If the corridor already ends in the goal's polygon, moving its end point is enough and no
    // search is needed.
    planned = goal.polygon == corridor.getLastPoly();
    if (planned)
        corridor.moveTargetPosition(&goal.point.x, &mesh->query, &mesh->filter);
}

bool Route::needsPlan() const
{
    return target && (!planned || (corridor.getLastPoly() != goal.polygon && corridor.getPathCount() <= FewPolygons));
}

void Route::plan()
{
    const auto polygons = mesh->polygonsBetween({corridor.getFirstPoly(), position()}, goal);
    // The search may end short of the goal, so the way ends at the nearest point on its last
    // polygon. The list must not be empty.
    const Place end = mesh->nearestOn(polygons.back(), goal.point);
    corridor.setCorridor(&end.point.x, polygons.data(), int(polygons.size()));
    planned = true;
    // Zero is no polygon, so the next nextLeg looks for a short cut on the new way.
    straightenedAt = 0;
}

Route::Leg Route::nextLeg()
{
    // Detour counts the starting point among the corners, and then drops it.
    constexpr int Corners = 3;
    std::array<Vec3, Corners> corners;
    std::array<unsigned char, Corners> flags;
    std::array<dtPolyRef, Corners> polygons;
    const int count =
        corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), Corners, &mesh->query, &mesh->filter);
    if (count == 0)
        return {};
    Leg leg{normalized(flattened(corners[0] - position())), horizontalDistance(corners[0], position())};
    if (count > 1) {
        leg.wayInSight += horizontalDistance(corners[0], corners[1]);
        if (std::exchange(straightenedAt, corridor.getFirstPoly()) != corridor.getFirstPoly())
            corridor.optimizePathVisibility(&corners[1].x, ShortCutRange, &mesh->query, &mesh->filter);
    }
    return leg;
}

float Route::length()
{
    if (needsPlan())
        plan();
    const std::span polygons(corridor.getPath(), corridor.getPathCount());
    float sum = 0;
    Vec3 last = position();
    for (const Vec3& corner : mesh->cornersAlong(polygons, position(), destination()))
        sum += glm::distance(std::exchange(last, corner), corner);
    return sum;
}

void Route::moveBy(Vec3 motion)
{
    const Vec3 wanted = position() + motion;
    corridor.movePosition(&wanted.x, &mesh->query, &mesh->filter);
}

void Route::jumpTo(Vec3 point)
{
    const Place place = mesh->nearest(point);
    corridor.reset(place.polygon, &place.point.x);
    // The target is cleared first, because aimAt returns early for an unchanged one and the goal
    // must be sought from the new polygon.
    if (const auto kept = std::exchange(target, std::nullopt))
        aimAt(*kept);
}

} // namespace kf
