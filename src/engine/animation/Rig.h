#pragma once

#include "engine/assets/ModelData.h"
#include "engine/scene/Object.h"

namespace kf {

/// The objects that clips move, and the mixing of clips into their poses. A frame `mix`es the clips of one layer, ends
/// it with `finishLayer`, does the same for the next, and `apply`s the result. Whatever some clip of a model moves and
/// the playing one does not, stands as in the model.
class Rig {
public:
    /// A clip of a model that was added.
    struct Source {
        const ClipData* clip = nullptr;
        std::size_t firstJoint = 0;
    };
    /// One flag for each joint.
    using Mask = std::vector<bool>;

    /// Returns the model's clips, in its order.
    std::vector<Source> add(std::shared_ptr<const ModelData> model);
    /// The joint of that name and all below it. Throws if there is none.
    Mask maskBelow(std::string_view name) const;

    void mix(const Source& source, float time, float weight);
    /// Lays the clips mixed so far over the layers before, by `weight`; with a mask that is not empty, only there.
    void finishLayer(float weight = 1, const Mask& mask = {});
    /// The first call looks the objects up below `root`.
    void apply(Object& root);

private:
    static constexpr int Properties = 3;

    struct Channel {
        Vec4 rest{0};
        Vec4 sum{0};
        Vec4 value{0};
        float weight = 0;
        bool driven = false;
    };
    struct Joint {
        const NodeData* node = nullptr;
        int parent = -1;
        Ref<Object> object;
        std::array<Channel, Properties> channels;
    };

    void bind(Object& root);

    std::vector<std::shared_ptr<const ModelData>> models;
    /// One for each node of each model.
    std::vector<Joint> joints;
    /// Those that some clip moves.
    std::vector<std::size_t> movedJoints;
    float layerWeight = 0;
    bool bound = false;
};

} // namespace kf
