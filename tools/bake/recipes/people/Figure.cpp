/*
 * Turns lofts into one skinned mesh and one picture. Each loft becomes a `Sheet`, a grid of points
 * with normals and running distances; its size in metres decides how large a patch it gets when
 * all sheets are packed together. The same patch then goes to `addTo`, which writes texture
 * coordinates into it, and to `paint`, which asks the loft's painter for a color at each texel of
 * it. Mesh and picture agree only because both measure a sheet by the same distances.
 */
#include "Figure.h"

#include <algorithm>
#include <numeric>

namespace kf::bake {
namespace {

constexpr int PictureSize = 512;
/// Texels painted beyond a patch, so that filtering does not pick up its neighbour.
constexpr int Margin = 3;

/// A loft as a grid of points in its own space. The first and last rows close its ends, and the last column repeats
/// the first.
class Sheet {
public:
    // The order matters: `measure` reads the points, and the normals need the `facing` that it
    // finds. A loft needs at least two rings, with the centres at either end apart, or the end
    // normals and `along` have no direction or length to work with.
    explicit Sheet(const Loft& loft) : loft(loft), columns(loft.sides + 1), rows(int(loft.rings.size()) + 2)
    {
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                points.push_back(row == 0 || row == rows - 1 ? ring(row).centre : onRing(ring(row), column));
        measure();
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                normals.push_back(normalAt(row, column));
    }

    /// Its girth and length in metres, times its detail.
    Vec2 extent() const { return Vec2{girth, distances.back()} * loft.detail; }

    // Finds the grid cell under `uv` and blends its four corners.
    Spot spot(Vec2 uv) const
    {
        const float distance = uv.y * distances.back(), across = uv.x * float(loft.sides);
        // At uv.y = 1 the search runs off the end, so the row is capped to the last cell and `v`
        // comes out as 1; the column is capped likewise.
        const int row = std::min(rows - 2, int(std::ranges::upper_bound(distances, distance) - distances.begin()) - 1);
        const int column = std::min(columns - 2, int(across));
        const float u = across - float(column), v = (distance - distances[row]) / (distances[row + 1] - distances[row]);
        const auto sample = [&](const std::vector<Vec3>& grid) {
            const int i = row * columns + column;
            return blend(blend(grid[i], grid[i + 1], u), blend(grid[i + columns], grid[i + columns + 1], u), v);
        };
        const Vec3 at = sample(points);
        // Measured between the first and the last real ring; the closing ends are clamped to 0 or
        // 1.
        const float along = (distance - distances[1]) / (distances[rows - 2] - distances[1]);
        return {at, normalized(sample(normals)), loft.place.point(at), 2 * uv.x - 1, clamp01(along)};
    }

    // Appends to what the surface already holds, so indices are offset by `first`.
    void addTo(Surface& surface, const Rect& patch) const
    {
        const auto first = std::uint32_t(surface.vertices.size());
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                surface.vertices.push_back(vertex(row, column, patch));

        // Rings listed downward and a mirroring place each turn the triangles inside out; together
        // they cancel. Only the x scale is looked at, so a place may mirror across x alone.
        const bool flipped = facing * loft.place.scale.x < 0;
        const auto triangle = [&](int a, int b, int c) {
            // The end rows are a single point repeated, so one triangle of each quad there has no
            // area and is dropped.
            if (points[a] != points[b] && points[b] != points[c] && points[c] != points[a])
                surface.indices.insert(surface.indices.end(),
                                       {first + a, first + (flipped ? c : b), first + (flipped ? b : c)});
        };
        for (int row = 0; row + 1 < rows; ++row) {
            for (int column = 0; column < loft.sides; ++column) {
                const int a = row * columns + column, b = a + 1, c = b + columns, d = a + columns;
                // The diagonals mirror about the front, or a face would come out lopsided.
                const bool leftHalf = 2 * column < loft.sides;
                // With 8 sides, columns 0 to 3 are cut from a to c and columns 4 to 7 from b to d.
                triangle(a, b, leftHalf ? c : d);
                triangle(leftHalf ? a : b, c, d);
            }
        }
    }

    // A reference, so the caller's lofts must outlive the sheet.
    const Loft& loft;

private:
    // The two closing rows borrow the first and the last ring.
    const Ring& ring(int row) const { return loft.rings[std::clamp(row - 1, 0, rows - 3)]; }
    // Wraps the column, so that -1 and `sides` are valid neighbours.
    Vec3 point(int row, int column) const { return points[row * columns + (column + loft.sides) % loft.sides]; }

    Vec3 onRing(const Ring& ring, int column) const
    {
        // Column 0 is at the back, which hides the seam, and column sides / 2 is exactly at the
        // front; hence the even number.
        const float angle = 2 * Pi * (float(column % loft.sides) / float(loft.sides) - 0.5f);
        // At 45 degrees the sine is 0.71; a roundness of 0.3 lifts it to 0.90, close to the corner
        // of a box.
        const auto squared = [&](float v) { return std::copysign(std::pow(std::abs(v), loft.roundness), v); };
        const float x = squared(std::sin(angle)), z = squared(std::cos(angle));
        return ring.centre + ring.turn * Vec3{x * ring.side, 0, z * (z > 0 ? ring.front : ring.back)};
    }

    // Finds the distance of each row along the loft, the largest girth, and which way the rings
    // run.
    void measure()
    {
        // The least step keeps distances strictly rising, or `spot` would divide by zero. The ends
        // get 30% of their true length, to spend fewer texels on them.
        constexpr float LeastStep = 1e-4f, EndShare = 0.3f;
        float volume = 0;
        distances = {0};
        for (int row = 1; row < rows; ++row) {
            float step = LeastStep, round = 0;
            for (int column = 0; column < loft.sides; ++column) {
                const Vec3 here = point(row, column), before = point(row - 1, column), next = point(row, column + 1);
                step += glm::distance(here, before) / float(loft.sides);
                round += glm::distance(here, next);
                // Sums the signed volume of the closed skin. Level rings listed upward make it
                // positive, listed downward negative.
                volume += glm::dot(before, glm::cross(next, here) + glm::cross(point(row - 1, column + 1), next));
            }
            distances.push_back(distances.back() + step * (row == 1 || row == rows - 1 ? EndShare : 1));
            girth = std::max(girth, round);
        }
        facing = volume > 0 ? 1 : -1;
    }

    Vec3 normalAt(int row, int column) const
    {
        // An end faces away from the ring next to it.
        if (row == 0 || row == rows - 1)
            return normalized(ring(row).centre - ring(row == 0 ? 2 : rows - 3).centre);
        const Vec3 here = point(row, column);
        // Both edges are normalized first, so that a long one does not outweigh a short one.
        const Vec3 round = normalized(point(row, column + 1) - here) + normalized(here - point(row, column - 1));
        return facing * normalized(glm::cross(round, point(row + 1, column) - point(row - 1, column)));
    }

    Vertex vertex(int row, int column, const Rect& patch) const
    {
        const Bond& bond = ring(row).bond;
        // The second weight is what is left of 255, so the two always add up: a share of 0.35
        // gives 89 and 166.
        const auto share = std::uint8_t(bond.share * 255);
        const Vec2 uv{float(column) / float(loft.sides), distances[row] / distances.back()};
        return {.position = loft.place.point(point(row, column)),
                .normal = normalized(loft.place.rotation * (normals[row * columns + column] / loft.place.scale)),
                .uv = (patch.corner() + uv * patch.size()) / float(PictureSize),
                .joints = {std::uint8_t(bond.joint), std::uint8_t(bond.other)},
                .weights = {std::uint8_t(255 - share), share}};
    }

    int columns, rows;
    std::vector<Vec3> points, normals;
    std::vector<float> distances;
    float girth = 0;
    float facing = 1;
};

/// Lays the sheets out on shelves, tallest first; none if they do not fit.
std::optional<std::vector<Rect>> pack(std::span<const Sheet> sheets, float texelsPerMetre)
{
    std::vector<std::size_t> order(sheets.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first means that a shelf is high enough for whatever joins it later.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return sheets[i].extent().y; });

    std::vector<Rect> patches(sheets.size()), shelves;
    float top = 0;
    for (const std::size_t i : order) {
        const Vec2 size = glm::ceil(sheets[i].extent() * texelsPerMetre), room = size + 2.f * Margin;
        // The width of a shelf is what has been used of it so far. A patch of 100 by 50 takes up
        // 106 by 56.
        auto shelf = std::ranges::find_if(shelves, [&](const Rect& r) { return r.width + room.x <= PictureSize; });
        if (shelf == shelves.end()) {
            shelf = shelves.insert(shelf, {0, top, 0, room.y});
            top += room.y;
        }
        if (top > PictureSize || room.x > PictureSize)
            return std::nullopt;
        patches[i] = {shelf->width + Margin, shelf->y + Margin, size.x, size.y};
        shelf->width += room.x;
    }
    return patches;
}

std::vector<Rect> packTightly(std::span<const Sheet> sheets)
{
    // Tries 320, 313.6, 307.3 and so on until the sheets fit, so one large loft costs the others
    // sharpness too.
    for (float texelsPerMetre = 320;; texelsPerMetre *= 0.98f)
        if (auto patches = pack(sheets, texelsPerMetre))
            return *patches;
}

void paint(Image& picture, const Sheet& sheet, const Rect& patch)
{
    // Four points, each in a row and a column of its own, smooth edges of any slant.
    constexpr std::array<Vec2, 4> Samples{{{0.375f, 0.125f}, {0.875f, 0.375f}, {0.625f, 0.875f}, {0.125f, 0.625f}}};
    for (int y = -Margin; y < int(patch.height) + Margin; ++y) {
        for (int x = -Margin; x < int(patch.width) + Margin; ++x) {
            Vec3 color{0};
            for (const Vec2& sample : Samples) {
                const Vec2 uv = (Vec2{x, y} + sample) / patch.size();
                // In the margin, u wraps round to the other side of the seam while v repeats the
                // end.
                color += sheet.loft.paint(sheet.spot({uv.x - std::floor(uv.x), clamp01(uv.y)})) / float(Samples.size());
            }
            const int texel = 4 * ((int(patch.y) + y) * PictureSize + int(patch.x) + x);
            for (int channel = 0; channel < 3; ++channel)
                picture.rgba[texel + channel] = std::uint8_t(clamp01(color[channel]) * 255);
        }
    }
}

Image blankPicture()
{
    Image picture{PictureSize, PictureSize};
    for (int i = 0; i < PictureSize * PictureSize; ++i)
        picture.rgba.insert(picture.rgba.end(), {72, 64, 60, 255});
    return picture;
}

} // namespace

std::vector<Ring> tube(const std::vector<Knot>& path, int joint)
{
    std::vector<Ring> rings;
    Quat turn{1, 0, 0, 0};
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The direction from the knot before to the knot after; the ends use their one neighbour.
        // Knots must not coincide.
        const Vec3 along = normalized(path[std::min(i + 1, path.size() - 1)].centre - path[i ? i - 1 : 0].centre);
        // Each turn adds the smallest rotation from the last direction to the new one, so the
        // rings do not twist about the path.
        turn = Quat(turn * Axis::up, along) * turn;
        rings.push_back({path[i].centre, path[i].radius, path[i].radius, path[i].radius, {joint}, turn});
    }
    return rings;
}

Figure makeFigure(std::span<const Loft> lofts)
{
    const std::vector<Sheet> sheets(lofts.begin(), lofts.end());
    const std::vector<Rect> patches = packTightly(sheets);
    Figure figure{.picture = blankPicture()};
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        sheets[i].addTo(figure.surface, patches[i]);
        paint(figure.picture, sheets[i], patches[i]);
    }
    return figure;
}

} // namespace kf::bake
