#pragma once

#include "engine/assets/Files.h"
#include "engine/math/Math.h"

#include <DetourNavMeshQuery.h>

#include <memory>

namespace kf {

/// A point of the navigation mesh.
struct Place {
    dtPolyRef polygon = 0;
    Vec3 point{0};

    bool operator==(const Place&) const = default;
};

/// One Detour tile, split into islands so that what can be reached is known without a search.
class NavMesh {
public:
    static constexpr int LongestPath = 512;

    /// Makes it the scene's mesh for as long as the result is held. Throws AssetError naming `file`.
    static std::shared_ptr<NavMesh> install(Bytes data, std::string_view file);
    static std::shared_ptr<NavMesh> current();

    NavMesh(Bytes tile, std::string_view file);

    Place nearest(Vec3 point) const;
    Place nearestReachable(Vec3 point, dtPolyRef from);
    Place nearestOn(dtPolyRef polygon, Vec3 point) const;
    /// The polygons on the way, valid until the next call. A very long way is cut short.
    std::span<const dtPolyRef> polygonsBetween(const Place& from, const Place& to);
    /// Both ends included; valid until the next call.
    std::span<const Vec3> cornersAlong(std::span<const dtPolyRef> polygons, Vec3 from, Vec3 to);

    dtNavMeshQuery query;
    const dtQueryFilter filter;

private:
    struct Patch {
        Vec3 low;
        Vec3 high;
        dtPolyRef polygon;
    };
    struct Island {
        std::span<const Patch> patches;
        /// A crowd mostly asks for one and the same point.
        std::optional<Vec3> lastAsked;
        Place lastAnswer;
    };

    void findIslands(const dtMeshTile& tile);
    Place nearestAmong(std::span<const Patch> candidates, Vec3 point) const;

    Bytes data;
    dtNavMesh mesh;
    /// One for each polygon, island by island.
    std::vector<Patch> patches;
    std::vector<Island> islands;
    std::vector<int> islandOfPolygon;
    std::vector<dtPolyRef> path;
    std::vector<Vec3> corners;
};

} // namespace kf
