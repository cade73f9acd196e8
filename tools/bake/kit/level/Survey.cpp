/*
 * Finds the places where the player stands and where gangsters and other things may appear, and
 * adds them to the model as nodes. The constructor samples the reachable ground on a grid, once
 * for the whole map. Each group of points is then filtered from those samples, thinned out and
 * written. Walkable ground and obstacles have a tracer each: one tells where there is floor, the
 * other what blocks sight and movement. A group with too few points stops the bake with an
 * exception.
 */
#include "bake/kit/level/Survey.h"

#include "engine/math/Bounds.h"

#include <fmt/core.h>

#include <algorithm>

namespace kf::bake {

namespace {

constexpr float GridStep = 0.6f;
constexpr float PlayerCentre = 1.15f, PlayerChest = 1.5f, PlayerEye = 2.07f;
constexpr float Ankle = 0.2f, Knee = 0.45f, CrouchedHead = 0.92f, StandingHead = 1.6f;
/// A gangster stops this far from the point that he makes for.
constexpr float ArrivalSlack = 0.95f;
constexpr float NearestEnemy = 10;
/// The part of the first view, in degrees from its middle, in which gangsters appear.
constexpr float WidestBearing = 34, SteepestDip = 24;

// Unit steps, which the users scale to their own margin.
constexpr std::array<Vec3, 5> CentreAndSides{Vec3(0), Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)};

template <class Test>
Path those(const Path& points, Test test)
{
    Path kept;
    std::ranges::copy_if(points, std::back_inserter(kept), test);
    return kept;
}

/// Adds candidates to `chosen`, each as far as can be from the others, until it has `count` or they would crowd.
Path spread(const Path& candidates, std::size_t count, float spacing, Path chosen = {})
{
    const auto room = [&](Vec3 point) {
        float nearest = INFINITY;
        for (const Vec3& other : chosen)
            nearest = std::min(nearest, glm::distance(point, other));
        return nearest;
    };
    // Without a start every candidate would have endless room, so the middle one of the list goes
    // first.
    if (chosen.empty() && !candidates.empty())
        chosen.push_back(candidates[candidates.size() / 2]);
    while (!candidates.empty() && chosen.size() < count) {
        // For candidates at 0, 1, 2, 3 and 4 on a line and a spacing of 2, this starts at 2 and
        // adds 0 and 4. It then stops, as 1 and 3 have a room of only 1.
        const Vec3 roomiest = std::ranges::max(candidates, {}, room);
        if (room(roomiest) < spacing)
            break;
        chosen.push_back(roomiest);
    }
    return chosen;
}

/// Seen from above, an area lies low in the view, so it is put to the left of the gun in hand.
Quat facing(const Spot& spot)
{
    constexpr float OneStorey = 2.5f, PastTheGun = 10;
    const float aside = spot.stand.y - spot.area.y > OneStorey ? PastTheGun : 0;
    // Flattened, so the view stays level however far below the area lies.
    return angleAxis(aside, Axis::up) * lookRotation(flattened(spot.area - spot.stand));
}

/// The first point is the group's own node, and the others are its children.
void addGroup(ModelBuilder& model, const std::string& path, const Path& points, std::size_t fewest)
{
    // Callers ask for at least one point, so this check also guards the use of `points[0]` below.
    if (points.size() < fewest)
        throw std::runtime_error(fmt::format("{} has room for {} of {} points", path, points.size(), fewest));
    const int group = model.nodeAt(path);
    model.data.nodes[group].pose.position = points[0];
    // Children are placed relative to their group, which stands at the first point.
    for (std::size_t i = 1; i < points.size(); ++i)
        model.node(fmt::format("Point{}", i), group, {points[i] - points[0]});
}

} // namespace

Survey::Survey(Plan plan, const std::vector<Vec3>& reachableGround, const std::vector<Vec3>& obstacleCorners)
    : plan(std::move(plan)), ground(reachableGround), obstacles(obstacleCorners)
{
    if (reachableGround.empty())
        throw std::runtime_error("the crystal is not on open ground");
    Bounds bounds;
    for (const Vec3& corner : reachableGround)
        bounds.add(corner);
    const auto isRoomy = [&](Vec3 point) {
        constexpr float Margin = 0.3f;
        return std::ranges::all_of(CentreAndSides, [&](Vec3 side) {
            // Looks for ground between 0.22 and 0.38 below a start 0.3 up, so within 0.08 of the
            // point's own height. As this must hold 0.3 to each side too, edges, steps and slopes
            // steeper than about 15 degrees are ruled out.
            return ground.cast({point + (side + Axis::up) * Margin, -Axis::up}, Margin + 0.08f, Margin - 0.08f)
                .has_value();
        });
    };
    for (float z = bounds.low.z; z < bounds.high.z; z += GridStep) {
        for (float x = bounds.low.x; x < bounds.high.x; x += GridStep) {
            const Ray down{{x, bounds.high.y + 1, z}, -Axis::up};
            // Goes on below each floor it finds, so every storey is sampled. Floors less than 1
            // below the last one are skipped.
            for (auto hit = ground.cast(down); hit; hit = ground.cast(down, INFINITY, hit->distance + 1)) {
                if (const Vec3 point = down.origin - Axis::up * hit->distance; isRoomy(point))
                    standingRoom.push_back(point);
            }
        }
    }
}

void Survey::addPoints(ModelBuilder& model, int mapNumber) const
{
    const std::string points = fmt::format("GenerateGangstersPoints/Map{}", mapNumber);
    for (std::size_t k = 0; k < plan.spots.size(); ++k) {
        // The stand is moved onto the actual floor first, because all the heights of eye and chest
        // are measured from it.
        const Spot spot{floorUnder(plan.spots[k].stand), plan.spots[k].area, plan.spots[k].radius};
        const int node = model.nodeAt(fmt::format("PlayerPosition/Map{}/PlayerPos{}", mapNumber, k));
        model.data.nodes[node].pose = {spot.stand + Axis::up * PlayerCentre, facing(spot)};
        addAreaPoints(model, fmt::format("{}/Pos{}", points, k), spot);
    }
    addMapPoints(model, points);
}

void Survey::addAreaPoints(ModelBuilder& model, const std::string& path, const Spot& spot) const
{
    const Vec3 eye = spot.stand + Axis::up * PlayerEye;
    // Keeps what lies in the area, far enough off and within the first view, and shows at least a
    // crouched head even if the gangster stops short. The rays come last, so that cheaper tests
    // spare most of them.
    const Path area = those(standingRoom, [&](Vec3 point) {
        return glm::distance(point, spot.area) < spot.radius && horizontalDistance(point, eye) > NearestEnemy
               && angleBetween(flattened(point - eye), flattened(spot.area - eye)) < WidestBearing
               && angleBetween(point - eye, flattened(point - eye)) < SteepestDip
               && isInView(spot, point, CrouchedHead, ArrivalSlack);
    });
    // Open points show down to the ankles. Knee serves here as a sideways distance of 0.45.
    const Path open = those(area, [&](Vec3 point) { return isInView(spot, point, Ankle, Knee); });
    const Path beside = those(area, [&](Vec3 point) { return obstaclesAround(point, 1.6f) > 0; });
    const Path behind = those(beside, [&](Vec3 point) {
        const Vec3 shin = point + Axis::up * Ankle;
        // Something within 2 of the shins, towards the player, is cover, though the head above it
        // is in view.
        return obstacles.cast({shin, normalized(eye - shin)}, 2).has_value();
    });
    // Must come before the medical point: it throws if open points are lacking, and the minimum of
    // an empty list is undefined.
    addGroup(model, path + "/FreePoint", spread(open, 9, 2), 6);
    // Points behind cover are chosen first, and those merely beside something fill up the rest.
    // With 2 found behind cover, up to 4 more are added.
    addGroup(model, path + "/HidePoint", spread(beside, 6, 2, spread(behind, 6, 2)), 3);
    const auto fromMiddle = [&](Vec3 point) { return glm::distance(point, blend(spot.area, spot.stand, 0.2f)); };
    addGroup(model, path + "/Medical", {std::ranges::min(open, {}, fromMiddle)}, 1);
}

void Survey::addMapPoints(ModelBuilder& model, const std::string& path) const
{
    constexpr float ClearOfCrystal = 16, ClearOfSpots = 6, LowestFloor = -0.3f, HighestFloor = 2.5f;
    // Heights are measured from the crystal, which keeps out roofs and pits.
    const Path field = those(standingRoom, [&](Vec3 point) {
        const auto isNear = [&](const Spot& spot) { return glm::distance(point, spot.stand) < ClearOfSpots; };
        const float height = point.y - plan.crystal.y;
        return height > LowestFloor && height < HighestFloor && std::ranges::none_of(plan.spots, isNear);
    });
    const Path open = those(field, [&](Vec3 point) {
        return glm::distance(point, plan.crystal) > ClearOfCrystal && obstaclesAround(point, 2.2f) == 0;
    });
    // Something must be close by, but few directions may be blocked further out, so a point is
    // sheltered without being shut in.
    const Path sheltered =
        those(field, [&](Vec3 point) { return obstaclesAround(point, 1.3f) > 0 && obstaclesAround(point, 3) <= 2; });
    addGroup(model, path + "/FreePoint", spread(open, 16, 4), 10);
    addGroup(model, path + "/HidePoint", spread(sheltered, 14, 4), 6);
    // Draws on the same candidates as the free points, with twice the spacing.
    addGroup(model, path + "/BombBreak", spread(open, 7, 8), 6);
    addGroup(model, path + "/DestroyObjPos", {floorUnder(plan.crystal)}, 1);
}

Vec3 Survey::floorUnder(Vec3 point) const
{
    // Starts 1 above the point and reaches 1.5 down, so the floor may be up to 1 higher or 0.5
    // lower than planned. A hit at 1.2 puts the result 0.2 below the point.
    const auto hit = obstacles.cast({point + Axis::up, -Axis::up}, 1.5f);
    if (!hit || obstaclesAround(point, 0.6f) > 0)
        throw std::runtime_error(fmt::format("there is no room to stand at ({}, {}, {})", point.x, point.y, point.z));
    return point + Axis::up * (1 - hit->distance);
}

// Asks for a clear line from the eye to the low point and to all four sides of it, to the standing
// head, and from chest to chest. One blocked line is enough to fail.
bool Survey::isInView(const Spot& spot, Vec3 point, float lowest, float slack) const
{
    const Vec3 eye = spot.stand + Axis::up * PlayerEye;
    const auto showsAt = [&](Vec3 side) { return obstacles.isClear(eye, point + side * slack + Axis::up * lowest); };
    return std::ranges::all_of(CentreAndSides, showsAt) && obstacles.isClear(eye, point + Axis::up * StandingHead)
           && obstacles.isClear(spot.stand + Axis::up * PlayerChest, point + Axis::up * PlayerChest);
}

// Counts blocked directions, not separate things: one long wall can count several times. Whatever
// is lower than the knee goes unnoticed.
int Survey::obstaclesAround(Vec3 point, float reach) const
{
    int count = 0;
    for (const Vec2& way : Shapes::ellipse({1, 1}, 8))
        count += obstacles.cast({point + Axis::up * Knee, {way.x, 0, way.y}}, reach) ? 1 : 0;
    return count;
}

} // namespace kf::bake
