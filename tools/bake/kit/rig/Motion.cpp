/*
 * Turns motions, which are functions of time, into clips of keyed tracks. Every motion is first
 * sampled at even steps, since whether a property needs tracks depends on all the clips together.
 * Then each property of each node is read out of the frames as a row of values, and the samples
 * that a straight line between kept keys restores within the tolerance are dropped.
 */
#include "bake/kit/rig/Motion.h"

#include <algorithm>

namespace kf::bake {
namespace {

using Property = Track::Property;

constexpr float SamplesPerSecond = 30;

/// Half a millimetre, or about a fifth of a degree.
float tolerance(Property property)
{
    // Two close unit quaternions lie about half their angle in radians apart, so 0.0015 allows
    // 0.003 radians, or 0.17 degrees.
    return property == Property::Rotation ? 0.0015f : 0.0005f;
}

Vec4 valueOf(const Pose& pose, Property property)
{
    if (property == Property::Rotation)
        return {pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w};
    return {property == Property::Position ? pose.position : pose.scale, 0};
}

std::vector<Posture> framesOf(std::span<const NodeData> nodes, const Motion& motion)
{
    // Rounding up and then spreading the steps evenly puts the last frame exactly at the end: 1.01
    // s gives 31 steps and 32 frames. At least one step keeps the division below valid for a
    // length of zero.
    const int steps = std::max(1, int(std::ceil(motion.length * SamplesPerSecond)));
    std::vector<Posture> frames;
    // Each frame starts from a new resting posture, so nothing carries over from the frame before.
    for (int step = 0; step <= steps; ++step)
        motion.pose(frames.emplace_back(nodes), motion.length * float(step) / float(steps));
    return frames;
}

std::vector<Vec4> valuesOf(std::span<const Posture> frames, int node, Property property)
{
    std::vector<Vec4> values;
    for (const Posture& frame : frames) {
        const Vec4 value = valueOf(frame.local(node), property);
        // A quaternion and its negative are the same rotation, but a straight blend between
        // opposite signs would take the long way round. Each value therefore takes the sign nearer
        // to the one before it.
        const bool longWayRound =
            property == Property::Rotation && !values.empty() && glm::dot(value, values.back()) < 0;
        values.push_back(longWayRound ? -value : value);
    }
    return values;
}

bool staysAt(std::span<const Vec4> values, Vec4 place, Property property)
{
    return std::ranges::all_of(values, [&](Vec4 value) { return glm::distance(value, place) <= tolerance(property); });
}

bool isStraight(std::span<const Vec4> values, Property property)
{
    for (std::size_t i = 1; i + 1 < values.size(); ++i) {
        const Vec4 onLine = blend(values.front(), values.back(), float(i) / float(values.size() - 1));
        if (glm::distance(onLine, values[i]) > tolerance(property))
            return false;
    }
    return true;
}

Track trackOf(std::span<const Vec4> values, float length, int node, Property property)
{
    Track track{node, property, {0}, {values.front()}};
    if (staysAt(values, values.front(), property))
        return track;
    const std::size_t last = values.size() - 1;
    // Sample i is dropped while the stretch from the last key to i + 1 is still straight;
    // otherwise it becomes a key and the next stretch starts there. The values 0, 1, 2, 3, 3, 3
    // keep samples 0, 3 and 5. The last sample is kept whenever the value moves at all.
    for (std::size_t kept = 0, i = 1; i <= last; ++i) {
        if (i < last && isStraight(values.subspan(kept, i + 2 - kept), property))
            continue;
        track.times.push_back(length * (float(i) / float(last)));
        track.values.push_back(values[i]);
        kept = i;
    }
    return track;
}

} // namespace

std::vector<ClipData> sampleClips(std::span<const NodeData> nodes, std::span<const Motion> motions)
{
    std::vector<ClipData> clips;
    std::vector<std::vector<Posture>> frames;
    for (const Motion& motion : motions) {
        clips.push_back({motion.name, motion.length});
        frames.push_back(framesOf(nodes, motion));
    }
    for (int node = 0; node < int(nodes.size()); ++node) {
        for (const Property property : {Property::Position, Property::Rotation, Property::Scale}) {
            const Vec4 rest = valueOf(nodes[std::size_t(node)].pose, property);
            const auto rests = [&](const auto& clip) {
                return staysAt(valuesOf(clip, node, property), rest, property);
            };
            if (std::ranges::all_of(frames, rests))
                continue;
            for (std::size_t i = 0; i < clips.size(); ++i)
                clips[i].tracks.push_back(
                    trackOf(valuesOf(frames[i], node, property), clips[i].length, node, property));
        }
    }
    return clips;
}

} // namespace kf::bake
