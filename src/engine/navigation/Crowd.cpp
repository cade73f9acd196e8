/*
 * Moves the agents in one pass a frame. It first collects those that have a route, lets a limited
 * number of them plan, and reads each walking agent's next leg. Neighbours then add pushes and
 * sidesteps to each other's members, and only after that does anyone walk. The members hold raw
 * pointers and last for one update, while the agents list of references persists between frames.
 */
#include "engine/navigation/Crowd.h"

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/detour/Route.h"

#include <algorithm>

namespace kf {

namespace {

constexpr int PlansPerFrame = 8;
/// The gap at which an agent starts to step aside.
constexpr float LookAhead = 1.2f;
constexpr float SidestepStrength = 2;
constexpr float SharpestSidestep = 1.5f;
/// Metres a second for each metre of overlap.
constexpr float PushRate = 8;
/// A halted agent pushes with at most this share of the other's speed.
constexpr float HaltedPushShare = 0.6f;
/// Agents further apart in height are on different floors.
constexpr float FloorGap = 1.5f;

Vec3 rightOf(Vec3 direction)
{
    return glm::cross(Axis::up, direction);
}

} // namespace

Crowd& Crowd::instance()
{
    static Crowd crowd;
    return crowd;
}

void Crowd::join(NavAgent& agent)
{
    // The flag keeps an agent that is enabled again from being listed twice.
    if (!std::exchange(agent.inCrowd, true))
        agents.push_back(agent);
}

void Crowd::update(float seconds)
{
    // Runs even when no time passes, so objects moved by hand are still put back on the mesh.
    gatherMembers();
    if (seconds <= 0)
        return;
    planRoutes();
    for (Member& member : members) {
        // A halted member keeps a zero direction, which also makes avoid give it no sidestep.
        if (member.agent->halted)
            continue;
        const Route::Leg leg = member.route->nextLeg();
        member.direction = leg.direction;
        member.wayInSight = leg.wayInSight;
    }
    meetNeighbours();
    for (const Member& member : members) {
        if (!member.agent->halted)
            member.agent->walk(wantedVelocity(member, seconds), member.push, seconds);
    }
}

void Crowd::gatherMembers()
{
    // Leaving clears the flag in the same step, so that the agent can join again later.
    std::erase_if(agents, [](const Ref<NavAgent>& agent) { return !agent || !(agent->inCrowd = agent->running()); });
    members.clear();
    for (const Ref<NavAgent>& agent : agents) {
        if (Route* route = agent->currentRoute())
            members.push_back({agent.get(), route, route->position()});
    }
}

/// Takes turns, so that a whole wave changing its mind does not stall one frame.
void Crowd::planRoutes()
{
    int plans = 0;
    for (std::size_t i = 0; i < members.size() && plans < PlansPerFrame; ++i) {
        // The counter carries on from the last frame, so agents at the end of the list get their
        // turn too.
        const Member& member = members[nextToPlan++ % members.size()];
        if (!member.agent->halted && member.route->needsPlan()) {
            member.route->plan();
            ++plans;
        }
    }
}

void Crowd::meetNeighbours()
{
    float widest = 0;
    byX.clear();
    for (const Member& member : members) {
        byX.emplace_back(member.position.x, byX.size());
        widest = std::max(widest, member.agent->radius);
    }
    std::ranges::sort(byX);
    // No pair further apart than this can affect each other, so the sorted sweep may stop at the
    // first gap in x that reaches it. With a widest radius of 0.4 it is 2 metres.
    const float range = 2 * widest + LookAhead;
    for (auto west = byX.begin(); west != byX.end(); ++west) {
        for (auto east = west + 1; east != byX.end() && east->first - west->first < range; ++east) {
            Member &a = members[west->second], &b = members[east->second];
            const Vec3 offset = b.position - a.position;
            if (std::abs(offset.z) > range || std::abs(offset.y) > FloorGap)
                continue;
            const float distance = glm::length(flattened(offset));
            // Two agents on the same spot have no direction between them and are parted along x.
            const Vec3 toward = distance > 0 ? flattened(offset) / distance : Axis::right;
            avoid(a, b, toward, distance);
            avoid(b, a, -toward, distance);
        }
    }
}

void Crowd::avoid(Member& member, const Member& other, Vec3 towardOther, float distance)
{
    const float width = member.agent->radius + other.agent->radius, gap = distance - width;
    if (gap < 0) {
        // Two radii of 0.4 at a distance of 0.7 overlap by 0.1, which pushes at 0.8 metres a
        // second.
        const float push = -gap * PushRate;
        member.push -=
            towardOther * (other.agent->halted ? std::min(push, member.agent->speed * HaltedPushShare) : push);
    }
    const float ahead = glm::dot(towardOther, member.direction) * distance;
    const float aside = glm::dot(towardOther, rightOf(member.direction)) * distance;
    // Only an agent in front, nearer than the end of the leg and within the width of both bodies
    // is in the way.
    if (gap < LookAhead && ahead > 0 && ahead < member.wayInSight && std::abs(aside) < width) {
        const float urge = (1 - std::abs(aside) / width) * clamp01(1 - gap / LookAhead) * SidestepStrength;
        // Steps left for one on the right. Dead ahead counts as left, so two agents meeting
        // head-on both step to their own right.
        member.sidestep += aside > 0 ? -urge : urge;
    }
}

Vec3 Crowd::wantedVelocity(const Member& member, float seconds)
{
    const NavAgent& agent = *member.agent;
    // Braking from this speed takes half the way in sight: an acceleration of 16 and 1 metre allow
    // 4 metres a second, which stops in 0.5. The second bound keeps one long frame from passing
    // the end.
    const float stoppable = std::min(std::sqrt(agent.acceleration * member.wayInSight), member.wayInSight / seconds);
    const float sidestep = std::clamp(member.sidestep, -SharpestSidestep, SharpestSidestep);
    return normalized(member.direction + rightOf(member.direction) * sidestep) * std::min(agent.speed, stoppable);
}

} // namespace kf
