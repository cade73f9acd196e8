/*
 * Loads a tile into Detour and answers nearest-point and path queries on it. The constructor
 * checks the data and then floods along polygon links to sort the polygons into islands, each a
 * run of the patches list. Nearest-point queries search all patches or those of one island, using
 * bounding boxes to skip most of the exact work. Path queries write into buffers that the mesh
 * owns, so one result must be used before the next call.
 */
#include "engine/navigation/detour/NavMesh.h"

#include "engine/navigation/detour/TileCheck.h"

#include <algorithm>
#include <cfloat>
#include <utility>

namespace kf {

namespace {

constexpr int SearchNodes = 8192;
constexpr int NoIsland = -1;

// Weak, so the mesh goes away with its last holder and current then returns null.
std::weak_ptr<NavMesh> installed;

// The detail vertices are included because they can lie above or below the flat outline.
std::pair<Vec3, Vec3> boundsOf(const dtMeshTile& tile, int polygon)
{
    Vec3 low(FLT_MAX), high(-FLT_MAX);
    const auto include = [&](const float* xyz) {
        low = glm::min(low, Vec3(xyz[0], xyz[1], xyz[2]));
        high = glm::max(high, Vec3(xyz[0], xyz[1], xyz[2]));
    };
    const dtPoly& outline = tile.polys[polygon];
    const dtPolyDetail& detail = tile.detailMeshes[polygon];
    for (int i = 0; i < outline.vertCount; ++i)
        include(&tile.verts[outline.verts[i] * 3]);
    for (int i = 0; i < detail.vertCount; ++i)
        include(&tile.detailVerts[(detail.vertBase + i) * 3]);
    return {low, high};
}

float squaredDistance(Vec3 a, Vec3 b)
{
    return glm::dot(a - b, a - b);
}

} // namespace

std::shared_ptr<NavMesh> NavMesh::install(Bytes data, std::string_view file)
{
    auto mesh = std::make_shared<NavMesh>(std::move(data), file);
    installed = mesh;
    return mesh;
}

std::shared_ptr<NavMesh> NavMesh::current()
{
    return installed.lock();
}

NavMesh::NavMesh(Bytes tile, std::string_view file) : data(std::move(tile)), path(LongestPath), corners(LongestPath)
{
    // Detour reads the tile in place and, with no flags set, does not free it, so `data` must live
    // as long as `mesh`.
    if (!isSoundTile(data) || dtStatusFailed(mesh.init(data.data(), int(data.size()), 0))
        || dtStatusFailed(query.init(&mesh, SearchNodes)))
        throw AssetError(file, "is not a whole navigation mesh");
    findIslands(*mesh.getTileByRef(mesh.getTileRefAt(0, 0, 0)));
}

void NavMesh::findIslands(const dtMeshTile& tile)
{
    const int count = tile.header->polyCount;
    islandOfPolygon.assign(count, NoIsland);
    // The islands hold spans into this list, so it must not reallocate. Each polygon is claimed
    // once at most, so `count` entries are enough.
    patches.reserve(count);
    const auto claim = [&](int polygon) {
        if (islandOfPolygon[polygon] != NoIsland)
            return;
        // The index of the island being gathered, which is appended only once its flood ends.
        islandOfPolygon[polygon] = int(islands.size());
        const auto [low, high] = boundsOf(tile, polygon);
        patches.push_back({low, high, mesh.getPolyRefBase(&tile) | dtPolyRef(polygon)});
    };
    for (int seed = 0; seed < count; ++seed) {
        const std::size_t first = patches.size();
        claim(seed);
        // The list doubles as the queue: claiming a neighbour appends it, and the loop reaches it
        // later. If 0 links with 2 and 1 with 3, the order is 0, 2, 1, 3 in two islands.
        for (std::size_t i = first; i < patches.size(); ++i) {
            const dtPoly& polygon = tile.polys[mesh.decodePolyIdPoly(patches[i].polygon)];
            for (unsigned link = polygon.firstLink; link != DT_NULL_LINK; link = tile.links[link].next)
                claim(int(mesh.decodePolyIdPoly(tile.links[link].ref)));
        }
        // A seed that an earlier flood took adds no patch and starts no island.
        if (patches.size() > first)
            islands.push_back({std::span(patches).subspan(first)});
    }
}

Place NavMesh::nearest(Vec3 point) const
{
    return nearestAmong(patches, point);
}

Place NavMesh::nearestReachable(Vec3 point, dtPolyRef from)
{
    // `from` only selects the island, and must be a polygon of this mesh.
    Island& island = islands[islandOfPolygon[mesh.decodePolyIdPoly(from)]];
    // An empty lastAsked differs from any point, so the first question is always worked out.
    if (std::exchange(island.lastAsked, point) != point)
        island.lastAnswer = nearestAmong(island.patches, point);
    return island.lastAnswer;
}

Place NavMesh::nearestOn(dtPolyRef polygon, Vec3 point) const
{
    Place place{polygon};
    query.closestPointOnPoly(polygon, &point.x, &place.point.x, nullptr);
    return place;
}

Place NavMesh::nearestAmong(std::span<const Patch> candidates, Vec3 point) const
{
    // The distance to a patch's box can't exceed the distance to the polygon inside it.
    const auto atLeast = [point](const Patch& patch) {
        return squaredDistance(point, glm::clamp(point, patch.low, patch.high));
    };
    // Starting from the closest box gives a good first answer, so that most others are skipped.
    // The candidates must not be empty.
    Place best = nearestOn(std::ranges::min(candidates, {}, atLeast).polygon, point);
    for (const Patch& patch : candidates) {
        // With the best at 2 metres, a box 2 metres away or more can't improve on it.
        if (atLeast(patch) >= squaredDistance(point, best.point))
            continue;
        const Place place = nearestOn(patch.polygon, point);
        if (squaredDistance(point, place.point) < squaredDistance(point, best.point))
            best = place;
    }
    return best;
}

std::span<const dtPolyRef> NavMesh::polygonsBetween(const Place& from, const Place& to)
{
    int count = 1;
    // Stays as the result when the search finds nothing, so the caller gets at least the starting
    // polygon.
    path.front() = from.polygon;
    query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, path.data(), &count, LongestPath - 1);
    return std::span(path).first(std::max(count, 1));
}

std::span<const Vec3> NavMesh::cornersAlong(std::span<const dtPolyRef> polygons, Vec3 from, Vec3 to)
{
    // Stays 0 if Detour rejects the input, which gives an empty span.
    int count = 0;
    query.findStraightPath(&from.x, &to.x, polygons.data(), int(polygons.size()), &corners.front().x, nullptr, nullptr,
                           &count, LongestPath);
    return std::span(corners).first(count);
}

} // namespace kf
