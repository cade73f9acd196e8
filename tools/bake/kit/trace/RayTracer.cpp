/*
 * Finds the nearest triangle along a ray by way of a tree of boxes, four children to a branch. The
 * constructor stores the triangles and builds the tree from the root; `addBranch` calls `split`,
 * which reorders the triangles so that each child is one unbroken run. `cast` walks the tree with
 * its own stack and leaves the triangles to `hitTriangles`, which shrinks the best distance. A
 * child with a count is a run of triangles, while a count of 0 marks a branch.
 */
#include "bake/kit/trace/RayTracer.h"

#include "engine/math/Bounds.h"

#include <algorithm>
#include <span>
#include <tuple>

namespace kf::bake {

namespace {

constexpr int LeafSize = 4;
constexpr int Bins = 12;

template <class Triangle>
Bounds boundsOf(const Triangle& triangle)
{
    Bounds box{triangle.corner, triangle.corner};
    box.add(triangle.corner + triangle.side1);
    box.add(triangle.corner + triangle.side2);
    return box;
}

/// Triangles gathered on one side of a split, and what it would cost a ray to look through them.
struct Group {
    Bounds bounds;
    int count = 0;

    void add(const Group& other)
    {
        bounds.add(other.bounds);
        count += other.count;
    }
    float cost() const
    {
        const Vec3 size = bounds.size();
        // Triangle count times half the box's surface, as a larger box is met by more rays. An
        // empty side costs infinity, so a split that leaves one is never chosen.
        return count == 0 ? INFINITY : float(count) * (size.x * size.y + size.y * size.z + size.z * size.x);
    }
};

} // namespace

RayTracer::RayTracer(const std::vector<Vec3>& corners)
{
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
        triangles.push_back({corners[i], corners[i + 1] - corners[i], corners[i + 2] - corners[i], int(i / 3)});
    addBranch({0, int(triangles.size())});
}

int RayTracer::addBranch(Child run)
{
    std::vector<Child> runs{run};
    while (runs.size() < 4) {
        Child& largest = *std::ranges::max_element(runs, {}, &Child::count);
        if (largest.count <= LeafSize)
            break;
        const auto halves = split(largest);
        largest = halves[0];
        runs.push_back(halves[1]);
    }
    runs.resize(4);
    // The place is taken before the children are built, so that the root gets index 0, where
    // `cast` begins. Recursion can move the vector's contents, hence `branches[index]` instead of
    // a kept reference.
    const int index = int(branches.size());
    branches.emplace_back();
    for (int slot = 0; slot < 4; ++slot) {
        // An unused slot keeps its empty box, which no ray enters; its count of 0 would otherwise
        // send `cast` back to a branch.
        Bounds box;
        for (const Triangle& triangle : std::span(triangles).subspan(runs[slot].first, runs[slot].count))
            box.add(boundsOf(triangle));
        const Child child = runs[slot].count > LeafSize ? Child{addBranch(runs[slot]), 0} : runs[slot];
        branches[index].children[slot] = child;
        for (int axis = 0; axis < 3; ++axis) {
            // Gives the boxes of flat triangles some thickness, so that rounding does not make a
            // ray slip past.
            constexpr float Margin = 1e-4f;
            branches[index].low[axis][slot] = box.low[axis] - Margin;
            branches[index].high[axis][slot] = box.high[axis] + Margin;
        }
    }
    return index;
}

std::array<RayTracer::Child, 2> RayTracer::split(Child run)
{
    const std::span list = std::span(triangles).subspan(run.first, run.count);
    Bounds centres;
    for (const Triangle& triangle : list)
        centres.add(boundsOf(triangle).centre());
    const auto binOf = [&](const Triangle& triangle, int axis) {
        const float share = (boundsOf(triangle).centre() - centres.low)[axis] / (centres.size()[axis] + 1e-6f);
        return std::min(int(share * Bins), Bins - 1);
    };

    float bestCost = INFINITY;
    int bestAxis = 0, bestBin = 0;
    for (int axis = 0; axis < 3; ++axis) {
        std::array<Group, Bins> bins;
        for (const Triangle& triangle : list)
            bins[binOf(triangle, axis)].add({boundsOf(triangle), 1});
        std::array<Group, Bins> above = bins;
        // Afterwards `above[5]` sums bins 5 to 11, while `below` has gathered 0 to 4 by the time
        // that cut is priced.
        for (int bin = Bins - 2; bin >= 0; --bin)
            above[bin].add(above[bin + 1]);
        Group below;
        for (int bin = 1; bin < Bins; ++bin) {
            below.add(bins[bin - 1]);
            if (const float cost = below.cost() + above[bin].cost(); cost < bestCost)
                std::tie(bestCost, bestAxis, bestBin) = std::tuple(cost, axis, bin);
        }
    }
    const auto rest = std::ranges::partition(list, [&](const Triangle& t) { return binOf(t, bestAxis) < bestBin; });
    // `bestBin` is still 0 if no cut parts the triangles, as when their centres coincide. The run
    // is then halved as it stands, so both parts have triangles and the recursion ends.
    const int count = bestBin == 0 ? run.count / 2 : run.count - int(rest.size());
    return {Child{run.first, count}, Child{run.first + count, run.count - count}};
}

std::optional<RayTracer::Hit> RayTracer::cast(const Ray& ray, float farthest, float nearest) const
{
    struct Pending {
        int first, count;
        float distance;
    };
    // A branch takes one entry off and puts up to four on, so 192 entries are enough for 63
    // levels.
    std::array<Pending, 192> stack;
    int depth = 0;
    stack[depth++] = {0, 0, 0};
    // The addend keeps a zero component from giving infinity, which times a zero offset would be
    // no number.
    const Vec3 inverse = 1.f / (ray.direction + 1e-20f);
    Hit best{-1, farthest};
    while (depth > 0) {
        const Pending next = stack[--depth];
        if (next.distance > best.distance)
            continue;
        if (next.count > 0) {
            hitTriangles({next.first, next.count}, ray, nearest, best);
            continue;
        }
        const Branch& branch = branches[next.first];
        Four enter = Four{} + nearest, leave = Four{} + best.distance;
#pragma GCC unroll 3
        for (int axis = 0; axis < 3; ++axis) {
            const bool rising = inverse[axis] > 0;
            const Four in = ((rising ? branch.low : branch.high)[axis] - ray.origin[axis]) * inverse[axis];
            const Four out = ((rising ? branch.high : branch.low)[axis] - ray.origin[axis]) * inverse[axis];
            enter = in > enter ? in : enter;
            leave = out < leave ? out : leave;
        }
        // The nearest child goes on top.
        for (int slot = 0, bottom = depth; slot < 4; ++slot) {
            if (enter[slot] > leave[slot])
                continue;
            int place = depth++;
            // Farther entries sink below nearer ones: 5, 2, 3 ends as 5, 3, 2 with 2 on top. Near
            // hits then come early and let more boxes be skipped.
            for (; place > bottom && stack[place - 1].distance < enter[slot]; --place)
                stack[place] = stack[place - 1];
            stack[place] = {branch.children[slot].first, branch.children[slot].count, enter[slot]};
        }
    }
    return best.triangle < 0 ? std::nullopt : std::optional(best);
}

void RayTracer::hitTriangles(Child run, const Ray& ray, float nearest, Hit& best) const
{
    constexpr float Overlap = 1e-5f;
    for (const Triangle& triangle : std::span(triangles).subspan(run.first, run.count)) {
        const Vec3 across = glm::cross(ray.direction, triangle.side2);
        const float inverse = 1 / glm::dot(triangle.side1, across);
        const Vec3 offset = ray.origin - triangle.corner;
        const Vec3 along = glm::cross(offset, triangle.side1);
        // `u` and `v` are the shares of the second and third corners. The overlap lets neighbours
        // meet at an edge without a gap, so a share can come out just under 0.
        const float u = glm::dot(offset, across) * inverse, v = glm::dot(ray.direction, along) * inverse;
        // Of two faces back to back, the one that faces the ray is met first.
        const float distance = glm::dot(triangle.side2, along) * inverse * (inverse < 0 ? 1 + Overlap : 1);
        if (std::min({u, v, 1 - u - v}) >= -Overlap && distance > nearest && distance < best.distance)
            best = {triangle.index, distance, {1 - u - v, u, v}, inverse < 0};
    }
}

bool RayTracer::isClear(Vec3 from, Vec3 to) const
{
    // The direction is brought to length 1 so that distances along the ray are in the same units
    // as the limit.
    return !cast({from, normalized(to - from)}, glm::distance(from, to));
}

} // namespace kf::bake
