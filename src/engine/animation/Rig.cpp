/*
 * Mixes keyframe samples into joint channels and writes the result to scene objects. Samples
 * gather in a channel as a weighted sum and its weight; ending a layer turns these into the
 * channel's value and clears them for the next layer. `layerWeight` counts the weight of the whole
 * layer, and where a channel received less, the model's rest pose makes up the difference.
 * Rotations travel as plain four-part vectors and regain unit length only in `apply`.
 */
#include "engine/animation/Rig.h"

#include <algorithm>
#include <stdexcept>

namespace kf {

namespace {

constexpr int Position = int(Track::Property::Position);
constexpr int Rotation = int(Track::Property::Rotation);
constexpr int Scale = int(Track::Property::Scale);

/// A rotation has two forms; only the one nearer to `other` blends with it along the shorter arc.
Vec4 alignedWith(Vec4 other, Vec4 value, int property)
{
    return property == Rotation && glm::dot(other, value) < 0 ? -value : value;
}

// Needs at least one key. A time outside the keys gives the first or last value, which also
// catches a track of one key before `size() - 2` can wrap.
Vec4 valueAt(const Track& track, float time)
{
    const std::vector<float>& times = track.times;
    if (time <= times.front())
        return track.values.front();
    if (time >= times.back())
        return track.values.back();
    // Keys are mostly evenly spaced, so the guess is mostly right.
    auto key = std::min(std::size_t(time / times.back() * float(times.size() - 1)), times.size() - 2);
    // With keys at 0, 0.1 and 2, time 0.5 guesses key 0, whose span ends at 0.1; the search finds
    // key 2 as the first later one and steps back to key 1.
    if (time < times[key] || time >= times[key + 1])
        key = std::ranges::upper_bound(times, time) - times.begin() - 1;
    const Vec4 from = track.values[key], to = alignedWith(from, track.values[key + 1], int(track.property));
    return from + (to - from) * ((time - times[key]) / (times[key + 1] - times[key]));
}

} // namespace

std::vector<Rig::Source> Rig::add(std::shared_ptr<const ModelData> model)
{
    const std::size_t first = joints.size();
    joints.reserve(first + model->nodes.size());
    for (const NodeData& node : model->nodes) {
        const auto& [position, rotation, scale] = node.pose;
        Joint& joint = joints.emplace_back(Joint{&node, node.parent < 0 ? -1 : int(first) + node.parent});
        joint.channels[Position].rest = Vec4(position, 0);
        joint.channels[Rotation].rest = Vec4(rotation.x, rotation.y, rotation.z, rotation.w);
        joint.channels[Scale].rest = Vec4(scale, 0);
    }
    std::vector<Source> sources;
    for (const ClipData& clip : model->clips) {
        sources.push_back({&clip, first});
        for (const Track& track : clip.tracks)
            joints[first + track.node].channels[int(track.property)].driven = true;
    }
    for (std::size_t i = first; i < joints.size(); ++i) {
        if (std::ranges::any_of(joints[i].channels, &Channel::driven))
            movedJoints.push_back(i);
    }
    // Joints and sources point into the model's nodes and clips, so the rig has to hold the model
    // for as long as they are used.
    models.push_back(std::move(model));
    bound = false;
    return sources;
}

Rig::Mask Rig::maskBelow(std::string_view name) const
{
    Mask mask;
    // One pass is enough because parents come before their children, so a parent's flag is already
    // known.
    for (const Joint& joint : joints)
        mask.push_back(joint.node->name == name || (joint.parent >= 0 && mask[joint.parent]));
    if (std::find(mask.begin(), mask.end(), true) == mask.end())
        throw std::invalid_argument("no node named " + std::string(name));
    return mask;
}

void Rig::mix(const Source& source, float time, float weight)
{
    if (weight <= 0)
        return;
    layerWeight += weight;
    // A source without a clip still counts towards the layer, and its share becomes rest pose.
    if (!source.clip)
        return;
    for (const Track& track : source.clip->tracks) {
        if (track.times.empty())
            continue;
        const int property = int(track.property);
        Channel& channel = joints[source.firstJoint + track.node].channels[property];
        channel.sum += alignedWith(channel.sum, valueAt(track, time), property) * weight;
        channel.weight += weight;
    }
}

void Rig::finishLayer(float weight, const Mask& mask)
{
    const float total = std::exchange(layerWeight, 0);
    if (total <= 0)
        return;
    for (const std::size_t index : movedJoints) {
        for (int property = 0; property < Properties; ++property) {
            Channel& channel = joints[index].channels[property];
            if (!channel.driven)
                continue;
            // Cleared before the mask is looked at, or a joint outside it would carry this layer's
            // sum into the next.
            const Vec4 sum = std::exchange(channel.sum, Vec4(0));
            const float missing = total - std::exchange(channel.weight, 0);
            if (!mask.empty() && !mask[index])
                continue;
            // Say clips at 0.75 and 0.25 are mixed and only the first moves this channel: a sample
            // of 4 gives a sum of 3, a rest of 8 fills the missing 0.25 with 2, and the value is
            // 5.
            const Vec4 value = (sum + alignedWith(sum, channel.rest, property) * missing) * (1 / total);
            channel.value =
                weight < 1 ? blend(channel.value, alignedWith(channel.value, value, property), weight) : value;
        }
    }
}

void Rig::bind(Object& root)
{
    for (const std::size_t index : movedJoints)
        joints[index].object = root.findBelow(joints[index].node->name);
    bound = true;
}

void Rig::apply(Object& root)
{
    if (!bound)
        bind(root);
    for (const std::size_t index : movedJoints) {
        Object* object = joints[index].object.get();
        if (!object)
            continue;
        const auto& channels = joints[index].channels;
        // Starting from the object's own pose keeps the properties that no clip drives.
        Pose pose = object->localPose();
        if (channels[Position].driven)
            pose.position = Vec3(channels[Position].value);
        if (channels[Rotation].driven) {
            // Blending can shorten a rotation, so it is normalized here; `Quat` takes w first, the
            // vector holds it last.
            const Vec4 turn = glm::normalize(channels[Rotation].value);
            pose.rotation = Quat(turn.w, turn.x, turn.y, turn.z);
        }
        if (channels[Scale].driven)
            pose.scale = Vec3(channels[Scale].value);
        object->setLocalPose(pose);
    }
}

} // namespace kf
