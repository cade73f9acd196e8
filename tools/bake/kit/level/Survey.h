#pragma once

#include "bake/kit/shapes/ModelBuilder.h"
#include "bake/kit/trace/RayTracer.h"

namespace kf::bake {

/// Where the player stands in a sniper match, and the round area in which the gangsters move. Both are on floors.
struct Spot {
    Vec3 stand{0};
    Vec3 area{0};
    float radius = 9;
};

/// How a map is played.
struct Plan {
    std::vector<Spot> spots;
    /// Where the zombies' crystal stands: open ground, from which every other point can be reached on foot.
    Vec3 crystal{0};
};

/// Chooses a map's points: all on open, reachable ground, and those of a spot in plain view from it. Cover points
/// prefer the lee of things about 0.85 m high, over which a crouching man can still be hit.
class Survey {
public:
    /// Both lists hold three corners to a triangle; `obstacles` is all that stops sight or shots.
    Survey(Plan plan, const std::vector<Vec3>& reachableGround, const std::vector<Vec3>& obstacles);

    /// Adds the nodes that docs/assets.md lists. Throws if an area has too little room in view.
    void addPoints(ModelBuilder& model, int mapNumber) const;

private:
    void addAreaPoints(ModelBuilder& model, const std::string& path, const Spot& spot) const;
    void addMapPoints(ModelBuilder& model, const std::string& path) const;
    Vec3 floorUnder(Vec3 point) const;
    bool isInView(const Spot& spot, Vec3 point, float lowest, float slack) const;
    /// How many of eight directions hold something within `reach`, at knee height.
    int obstaclesAround(Vec3 point, float reach) const;

    Plan plan;
    RayTracer ground;
    RayTracer obstacles;
    Path standingRoom;
};

} // namespace kf::bake
