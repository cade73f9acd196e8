/*
 * Gives every face that takes light a place in one lightmap and finds the surface point behind
 * each of its pixels. Neighbouring faces of nearly one plane are joined into runs, each run is
 * flattened into a rectangle, and the rectangles are packed before the pixels are placed. Until
 * the constructor's last step the faces' lightmap coordinates are in pixels of their own patch;
 * only then do they become fractions of the whole map.
 */
#include "bake/kit/level/Atlas.h"

#include "engine/math/Bounds.h"

#include <algorithm>

namespace kf::bake {

namespace {

constexpr float TexelsPerMetre = 2.5f;

Vec3 facingOf(const Face& face)
{
    const auto& [a, b, c] = face.corners;
    return glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
}

bool continues(std::span<const Face> run, const Face& next)
{
    // The cosine of about 10 degrees, measured against the run's first face, so that a gentle
    // curve cannot bend further and further within one run.
    constexpr float Flat = 0.985f;
    const auto touches = [&](const Face& face) {
        int shared = 0;
        for (const Vertex& corner : face.corners)
            shared += int(std::ranges::count(next.corners, corner.position, &Vertex::position));
        return shared > 0;
    };
    return next.takesLight && next.material == run[0].material && glm::dot(facingOf(run[0]), facingOf(next)) > Flat
           && std::any_of(run.rbegin(), run.rend(), touches);
}

/// Flattens a run into pixels of its own rectangle, along whichever edge of its first face makes that smallest.
Patch flatten(std::span<Face> run)
{
    const auto along = [&](int edge, Vec3 point) {
        const Vec3 u = glm::normalize(run[0].corners[(edge + 1) % 3].position - run[0].corners[edge].position);
        return Vec3(glm::dot(point, u), glm::dot(point, glm::cross(facingOf(run[0]), u)), 0);
    };
    std::array<Bounds, 3> bounds;
    for (const Face& face : run) {
        // Nine steps are three edges times three corners: i / 3 picks the edge to lie along, i % 3
        // the corner.
        for (int i = 0; i < 9; ++i)
            bounds[i / 3].add(along(i / 3, face.corners[i % 3].position));
    }
    const auto best =
        std::ranges::min_element(bounds, {}, [](const Bounds& box) { return box.size().x * box.size().y; });
    const Vec2 size = glm::max(Vec2(best->size()), 1e-5f);
    // Whole steps, from 1 to 512 a side. A run of 10 m by 2 m gets 25 by 5 steps and, as both end
    // pixels count, a patch of 26 by 6.
    const Vec2 steps = glm::clamp(glm::round(size * TexelsPerMetre), 1.f, Atlas::Width / 2.f);
    const bool turned = steps.y > steps.x;
    for (Face& face : run) {
        for (Vertex& corner : face.corners) {
            const Vec2 at = Vec2(along(int(best - bounds.begin()), corner.position) - best->low) / size * steps;
            corner.lightmapUv = turned ? Vec2(at.y, at.x) : at;
        }
    }
    return {.faces = run, .width = int(std::max(steps.x, steps.y)) + 1, .height = int(std::min(steps.x, steps.y)) + 1};
}

/// The shares of a triangle's corners in its point nearest to `at`.
Vec3 nearestShares(const std::array<Vec2, 3>& corners, Vec2 at)
{
    const auto area = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    const auto& [a, b, c] = corners;
    // Dividing by the signed area makes the winding irrelevant, which matters because a turned
    // patch is mirrored. A triangle without area gives no usable shares and falls through to the
    // edges.
    Vec3 shares = Vec3(area(at, b, c), area(a, at, c), area(a, b, at)) / area(a, b, c);
    if (shares.x >= 0 && shares.y >= 0 && shares.z >= 0)
        return shares;
    float nearest = INFINITY;
    for (int from = 0; from < 3; ++from) {
        const int to = (from + 1) % 3;
        const Vec2 edge = corners[to] - corners[from];
        const float t = clamp01(glm::dot(at - corners[from], edge) / (glm::dot(edge, edge) + 1e-12f));
        if (const float distance = glm::distance(at, corners[from] + edge * t); distance < nearest) {
            nearest = distance;
            shares = Vec3(0);
            shares[from] = 1 - t;
            shares[to] = t;
        }
    }
    return shares;
}

Texel texelOn(const Face& face, Vec3 shares)
{
    constexpr float Inset = 0.04f, Lift = 0.012f;
    const auto& [a, b, c] = face.corners;
    const Vec3 point = a.position * shares.x + b.position * shares.y + c.position * shares.z;
    // Away from the edge, where a neighbouring wall would swallow it.
    const Vec3 inside = moveTowards(point, (a.position + b.position + c.position) / 3.f, Inset);
    return {inside + facingOf(face) * Lift, normalized(a.normal * shares.x + b.normal * shares.y + c.normal * shares.z),
            true};
}

} // namespace

Atlas::Atlas(std::vector<Face>& faces)
{
    for (auto first = faces.begin(), end = first; first != faces.end(); first = end) {
        ++end;
        if (!first->takesLight)
            continue;
        // Only faces that follow one another in the list can join, since a patch is a span into
        // it.
        while (end != faces.end() && continues({first, end}, *end))
            ++end;
        patches.push_back(flatten({first, end}));
    }
    pack();
    texels.resize(std::size_t(Width) * height);
    for (const Patch& patch : patches) {
        // Must come before this patch's coordinates are scaled below, as it reads them in pixels.
        // The half added there points at pixel centres.
        placeTexels(patch);
        for (Face& face : patch.faces) {
            for (Vertex& corner : face.corners)
                corner.lightmapUv = (corner.lightmapUv + Vec2(patch.x, patch.y) + 0.5f) / Vec2(Width, height);
        }
    }
}

// Tallest first, in shelves; a column of a shelf takes as many patches as fit under one another.
void Atlas::pack()
{
    std::ranges::stable_sort(patches, std::greater(), [](const Patch& p) { return std::pair(p.height, p.width); });
    int x = 0, y = 0, shelfTop = 0, columnWidth = 0;
    for (Patch& patch : patches) {
        // Heights never grow after the sort, so a shelf's first patch sets its height. Patches of
        // 26x6, 11x3 and 9x3 land at (0, 0), (26, 0) and (26, 3): the second finds no room below
        // the first, the third fits under the second.
        if (y + patch.height > height || patch.width > columnWidth) {
            x += columnWidth;
            columnWidth = patch.width;
            if (height == 0 || x + patch.width > Width) {
                x = 0;
                shelfTop = height;
                height += patch.height;
            }
            y = shelfTop;
        }
        patch.x = x;
        patch.y = y;
        y += patch.height;
    }
}

void Atlas::placeTexels(const Patch& patch)
{
    constexpr float FilterReach = 1.5f;
    // A pixel just outside a face takes the nearest point on it, so that filtering at the edge
    // does not blend in blanks. Pixels at 1.5 or further from every face stay unused.
    std::vector<float> nearest(std::size_t(patch.width) * patch.height, FilterReach);
    for (const Face& face : patch.faces) {
        const std::array flat{face.corners[0].lightmapUv, face.corners[1].lightmapUv, face.corners[2].lightmapUv};
        const Vec2 low = glm::max(glm::min(flat[0], glm::min(flat[1], flat[2])), 0.f);
        const Vec2 high = glm::ceil(glm::max(flat[0], glm::max(flat[1], flat[2])));
        for (int y = int(low.y); y <= std::min(int(high.y), patch.height - 1); ++y) {
            for (int x = int(low.x); x <= std::min(int(high.x), patch.width - 1); ++x) {
                const Vec3 shares = nearestShares(flat, Vec2(x, y));
                const float distance =
                    glm::distance(Vec2(x, y), flat[0] * shares.x + flat[1] * shares.y + flat[2] * shares.z);
                // The closest face wins, and on a tie the earlier one.
                if (float& best = nearest[y * patch.width + x]; distance < best) {
                    best = distance;
                    texels[(patch.y + y) * Width + patch.x + x] = texelOn(face, shares);
                }
            }
        }
    }
}

} // namespace kf::bake
