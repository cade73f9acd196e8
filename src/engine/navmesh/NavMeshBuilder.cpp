/*
 * Turns triangles into a Detour tile by way of Recast, and collects the ground that can be reached
 * on such a tile. buildNavMesh runs findStandingRoom, tracePolygons and packTile in this order,
 * each reading what the one before it left in the Recast objects, and a failure in any of them
 * gives an empty result. reachableGround loads a tile into a mesh of its own and follows the links
 * from polygon to polygon.
 */
#include "engine/navmesh/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <memory>

namespace kf {

namespace {

constexpr float CellSize = 0.2f;
constexpr float CellHeight = 0.1f;
// Adding a half rounds to the nearest cell, so a quotient just under a whole number does not lose
// one. The three sizes come to 18, 4 and 2 cells.
constexpr int HeightCells = int(NavWalker::Height / CellHeight + 0.5f);
constexpr int ClimbCells = int(NavWalker::Climb / CellHeight + 0.5f);
constexpr int RadiusCells = int(NavWalker::Radius / CellSize + 0.5f);
// Counted in cells of 0.2 by 0.2, so 64 cells cover 2.56 square units. Recast drops separate
// regions smaller than this.
constexpr int SmallestIslandCells = 64;
constexpr int MergedRegionCells = 400;
constexpr int LongestEdgeCells = 50;
constexpr float EdgeErrorCells = 1.1f;
constexpr float HeightSampleSpacing = 1.2f;
constexpr float HeightError = 0.1f;

// Ties what Recast or Detour allocated to its own free function, so that early returns release it
// too.
template <class T>
auto owned(T* pointer, void (*release)(T*))
{
    return std::unique_ptr<T, void (*)(T*)>(pointer, release);
}

bool findStandingRoom(rcContext& context, std::span<const Vec3> vertices, std::span<const std::uint32_t> indices,
                      rcCompactHeightfield& room)
{
    // Recast reads the vertices as one run of floats, so a Vec3 must be three floats without
    // padding, and there must be at least one vertex.
    const float* points = &vertices[0].x;
    const int pointCount = int(vertices.size()), triangleCount = int(indices.size() / 3);
    const std::vector<int> corners(indices.begin(), indices.end());
    Vec3 low, high;
    rcCalcBounds(points, pointCount, &low.x, &high.x);
    // A floor then lies just under the top of its cell, which is where walkers stand.
    low.y = std::floor(low.y) - CellHeight * 0.95f;
    high.y += NavWalker::Height;
    int width = 0, depth = 0;
    rcCalcGridSize(&low.x, &high.x, CellSize, &width, &depth);

    // The areas start at zero, which Recast takes as not walkable. Triangles that are too steep
    // keep it, but are still rasterized and so stand in the way.
    std::vector<unsigned char> areas(triangleCount);
    rcMarkWalkableTriangles(&context, NavWalker::MaxSlope, points, pointCount, corners.data(), triangleCount,
                            areas.data());
    const auto solid = owned(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, CellSize, CellHeight)
        || !rcRasterizeTriangles(&context, points, pointCount, corners.data(), areas.data(), triangleCount, *solid, 1))
        return false;
    // This one makes low steps walkable again. It must run before the ledge filter, whose result
    // it would otherwise undo in places.
    rcFilterLowHangingWalkableObstacles(&context, ClimbCells, *solid);
    rcFilterLedgeSpans(&context, HeightCells, ClimbCells, *solid);
    rcFilterWalkableLowHeightSpans(&context, HeightCells, *solid);
    // Eroding by 2 cells, or 0.4 units, keeps the walker's centre a radius away from walls and
    // edges. It needs the compact field and must come before the regions are built.
    return rcBuildCompactHeightfield(&context, HeightCells, ClimbCells, *solid, room)
           && rcErodeWalkableArea(&context, RadiusCells, room);
}

bool tracePolygons(rcContext& context, rcCompactHeightfield& room, rcPolyMesh& polygons, rcPolyMeshDetail& heights)
{
    const auto outlines = owned(rcAllocContourSet(), rcFreeContourSet);
    // Regions are grown from the distance field, so that comes first. The border is 0 because the
    // tile has no neighbours to join.
    return rcBuildDistanceField(&context, room)
           && rcBuildRegions(&context, room, 0, SmallestIslandCells, MergedRegionCells)
           && rcBuildContours(&context, room, EdgeErrorCells, LongestEdgeCells, *outlines)
           && rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons)
           && rcBuildPolyMeshDetail(&context, polygons, room, HeightSampleSpacing, HeightError, heights);
}

std::vector<std::uint8_t> packTile(const rcPolyMesh& polygons, const rcPolyMeshDetail& heights)
{
    // A dtQueryFilter passes a polygon only if the two share a flag, so with flags of zero no
    // search would find the polygons.
    const std::vector<unsigned short> flags(polygons.npolys, 1);
    // Fields that are not set below stay zero, among them the tile's grid position and the count
    // of off-mesh connections, as isSoundTile demands.
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = flags.data();
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.detailMeshes = heights.meshes;
    tile.detailVerts = heights.verts;
    tile.detailVertsCount = heights.nverts;
    tile.detailTris = heights.tris;
    tile.detailTriCount = heights.ntris;
    tile.walkableHeight = NavWalker::Height;
    tile.walkableRadius = NavWalker::Radius;
    tile.walkableClimb = NavWalker::Climb;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.cs = CellSize;
    tile.ch = CellHeight;
    tile.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // With no polygons Detour refuses to make a tile, which is how ground without standing room
    // ends up as an empty result.
    if (!dtCreateNavMeshData(&tile, &data, &size))
        return {};
    // The bytes come from Detour's allocator and must go back through dtFree. The returned vector
    // has copied them by then.
    const auto release = owned<void>(data, dtFree);
    return {data, data + size};
}

void addTriangles(const dtMeshTile& tile, const dtPoly& polygon, std::vector<Vec3>& corners)
{
    // The place of a polygon in tile.polys is also the index of its detail, so `polygon` must
    // refer into that array and not to a copy.
    const dtPolyDetail& detail = tile.detailMeshes[&polygon - tile.polys];
    for (unsigned triangle = detail.triBase; triangle < detail.triBase + detail.triCount; ++triangle) {
        for (const unsigned corner : std::span(&tile.detailTris[triangle * 4], 3)) {
            // Low corner numbers mean the polygon's own corners, the others its detail corners. In
            // a polygon of 4 corners with a vertBase of 10, corner 5 is detail corner 10 + 5 - 4 =
            // 11.
            const float* p = corner < polygon.vertCount
                                 ? &tile.verts[polygon.verts[corner] * 3]
                                 : &tile.detailVerts[(detail.vertBase + corner - polygon.vertCount) * 3];
            corners.emplace_back(p[0], p[1], p[2]);
        }
    }
}

} // namespace

std::vector<std::uint8_t> buildNavMesh(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices)
{
    rcContext context(false);
    const auto room = owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto polygons = owned(rcAllocPolyMesh(), rcFreePolyMesh);
    const auto heights = owned(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // The test for no indices must stay in front, since findStandingRoom reads the first vertex
    // unasked.
    if (indices.empty() || !findStandingRoom(context, vertices, indices, *room)
        || !tracePolygons(context, *room, *polygons, *heights))
        return {};
    return packTile(*polygons, *heights);
}

// The tile is taken by value because Detour writes its links into the bytes. With the flags at 0
// the mesh does not own them, so they must live as long as it does.
std::vector<Vec3> reachableGround(std::vector<std::uint8_t> tile, Vec3 start)
{
    constexpr int SearchNodes = 64;
    // Half the size of the search box along each axis. If no polygon is in it, the query still
    // succeeds but leaves `first` at 0, hence the extra test.
    const Vec3 reach{1};
    const dtQueryFilter anywhere;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtPolyRef first = 0;
    if (tile.empty() || dtStatusFailed(mesh.init(tile.data(), int(tile.size()), 0))
        || dtStatusFailed(query.init(&mesh, SearchNodes))
        || dtStatusFailed(query.findNearestPoly(&start.x, &reach.x, &anywhere, &first, nullptr)) || first == 0)
        return {};
    std::vector<Vec3> corners;
    // Both the queue and the record of what was seen. It grows while the loop runs, so the loop
    // goes by index, which survives a reallocation.
    std::vector<dtPolyRef> found{first};
    for (std::size_t next = 0; next < found.size(); ++next) {
        const dtMeshTile* data = nullptr;
        const dtPoly* polygon = nullptr;
        mesh.getTileAndPolyByRefUnsafe(found[next], &data, &polygon);
        addTriangles(*data, *polygon, corners);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = data->links[link].next) {
            // Neighbours link back to each other, so without this search the loop would not end.
            // It is linear, and the total cost grows with the square of the polygon count.
            if (std::ranges::find(found, data->links[link].ref) == found.end())
                found.push_back(data->links[link].ref);
        }
    }
    return corners;
}

} // namespace kf
