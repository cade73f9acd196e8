/*
 * Splits the bytes of a Detour tile into its arrays and then checks the counts, indices and
 * coordinates in them. take cuts one array after another off the front of what is left, so its
 * calls in sound must keep the order of the format. An array that does not fit clears whole for
 * good, and those after it come out empty. The spans point into the caller's bytes, which must
 * outlive the check.
 */
#include "engine/navigation/detour/TileCheck.h"

#include <DetourNavMesh.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace kf {

namespace {

using Point = std::array<float, 3>;
/// Three corners and their edges' flags.
using Triangle = std::array<std::uint8_t, 4>;

constexpr float FarthestPoint = 1e5f;

bool isNearby(std::span<const float> point)
{
    // A NaN fails too, since it compares as not less.
    return std::ranges::all_of(point, [](float axis) { return std::abs(axis) < FarthestPoint; });
}

class Tile {
public:
    explicit Tile(std::span<const std::uint8_t> bytes) : left(bytes) { }

    bool sound()
    {
        const auto headers = take<dtMeshHeader>(1);
        if (!whole)
            return false;
        const dtMeshHeader& header = headers.front();
        corners = take<Point>(header.vertCount);
        polygons = take<dtPoly>(header.polyCount);
        const auto links = take<dtLink>(header.maxLinkCount);
        const auto details = take<dtPolyDetail>(header.detailMeshCount);
        detailCorners = take<Point>(header.detailVertCount);
        triangles = take<Triangle>(header.detailTriCount);
        nodes = take<dtBVNode>(header.bvNodeCount);
        // Bytes left over at the end also fail. whole is tested first, and equal compares the two
        // lengths before any element, so there must be as many details as polygons.
        return whole && left.empty() && isLoneTile(header) && !links.empty() && std::ranges::all_of(corners, isNearby)
               && std::ranges::all_of(detailCorners, isNearby)
               && std::ranges::all_of(nodes, [this](const dtBVNode& node) { return sound(node); })
               && std::ranges::equal(polygons, details, [this](const dtPoly& polygon, const dtPolyDetail& detail) {
                      return sound(polygon) && sound(detail, polygon);
                  });
    }

private:
    template <class T>
    std::span<const T> take(int count)
    {
        // Dividing the bytes left avoids an overflow in count * sizeof(T). With 30 bytes left and
        // points of 12, 30 / 12 gives 2, so a count of 3 fails.
        whole &= count >= 0 && std::size_t(count) <= left.size() / sizeof(T);
        if (!whole)
            return {};
        const std::span part(reinterpret_cast<const T*>(left.data()), count);
        left = left.subspan(part.size_bytes());
        return part;
    }

    static bool isLoneTile(const dtMeshHeader& header)
    {
        return header.polyCount > 0 && header.offMeshConCount == 0 && header.x == 0 && header.y == 0
               && header.layer == 0 && isNearby(header.bmin) && isNearby(header.bmax);
    }

    /// A leaf names its polygon, any other node how many to skip.
    bool sound(const dtBVNode& node) const { return node.i < std::ssize(polygons) && node.i >= -std::ssize(nodes); }

    bool sound(const dtPoly& polygon) const
    {
        if (polygon.vertCount < 3 || polygon.vertCount > DT_VERTS_PER_POLYGON
            || polygon.getType() != DT_POLYTYPE_GROUND)
            return false;
        for (int i = 0; i < polygon.vertCount; ++i) {
            // A neighbour is stored as its index plus one, with 0 for none, so a value equal to
            // polygons.size() still names the last polygon.
            if (polygon.verts[i] >= corners.size() || polygon.neis[i] > polygons.size())
                return false;
        }
        return true;
    }

    bool sound(const dtPolyDetail& detail, const dtPoly& polygon) const
    {
        // The sum is made in size_t, so that where this is 64 bits wide a base near the 32-bit
        // limit cannot wrap round to a small number.
        if (std::size_t(detail.vertBase) + detail.vertCount > detailCorners.size() || detail.triCount == 0
            || std::size_t(detail.triBase) + detail.triCount > triangles.size())
            return false;
        return std::ranges::all_of(triangles.subspan(detail.triBase, detail.triCount), [&](const Triangle& triangle) {
            // Corner numbers run through the polygon's own corners and on into its detail corners:
            // with 4 and 2 of them, 0 to 5 are valid. The fourth byte holds flags and is no index.
            return std::max({triangle[0], triangle[1], triangle[2]}) < polygon.vertCount + detail.vertCount;
        });
    }

    std::span<const std::uint8_t> left;
    bool whole = true;
    std::span<const Point> corners;
    std::span<const dtPoly> polygons;
    std::span<const Point> detailCorners;
    std::span<const Triangle> triangles;
    std::span<const dtBVNode> nodes;
};

} // namespace

bool isSoundTile(std::span<const std::uint8_t> tile)
{
    return Tile(tile).sound();
}

} // namespace kf
