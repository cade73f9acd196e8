#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace kf {

class NavAgent;
class Route;

/// Steers all agents: each follows its route, steps aside for those ahead of it and is pushed off those it overlaps.
/// A halted agent never gives way, but can be squeezed past, so none blocks a door for good.
class Crowd {
public:
    static Crowd& instance();

    /// It leaves by itself once it has stopped running.
    void join(NavAgent& agent);
    void update(float seconds);

private:
    struct Member {
        NavAgent* agent;
        Route* route;
        Vec3 position;
        Vec3 direction{0};
        float wayInSight = 0;
        /// To its right.
        float sidestep = 0;
        Vec3 push{0};
    };

    void gatherMembers();
    void planRoutes();
    void meetNeighbours();
    static void avoid(Member& member, const Member& other, Vec3 towardOther, float distance);
    static Vec3 wantedVelocity(const Member& member, float seconds);

    std::vector<Ref<NavAgent>> agents;
    std::vector<Member> members;
    /// Indices into `members`, from west to east.
    std::vector<std::pair<float, std::size_t>> byX;
    std::size_t nextToPlan = 0;
};

} // namespace kf
