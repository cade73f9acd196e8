#pragma once

#include "bake/kit/rig/Posture.h"

#include <functional>

namespace kf::bake {

/// A clip as a function of time.
struct Motion {
    std::string name;
    float length = 1;
    /// Moves a resting posture to where it is `time` seconds in.
    std::function<void(Posture&, float time)> pose;
};

/// The clips of one model, with only the keys that a straight line would miss. Whatever moves in one clip has a track
/// in all of them, so that no clip leaves a node where another put it.
std::vector<ClipData> sampleClips(std::span<const NodeData> nodes, std::span<const Motion> motions);

} // namespace kf::bake
