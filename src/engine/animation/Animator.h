#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace kf {

class AnimatorLayer;
class Rig;
struct ModelData;

/// The states of an `Animator`, shared by all that use it.
struct AnimatorGraph {
    struct Motion {
        std::string clip;
        /// The value of the state's `blendParameter` at which this clip alone plays.
        float at = 0;
    };

    struct State {
        std::string name;
        /// The state is entered, from any other, when the layer's `selector` has this value.
        int code = 0;
        /// One clip, or several in order of `at`.
        std::vector<Motion> motions;
        std::string blendParameter;
        /// Otherwise it holds its last frame.
        bool loop = true;
    };

    struct Layer {
        std::string name;
        /// The name of an integer parameter, which starts at -1.
        std::string selector;
        /// It starts in the first.
        std::vector<State> states;
        /// Moves only this node and those below it; empty for all.
        std::string maskRoot;
        float fadeTime = 0.2f;
    };

    std::vector<Layer> layers;
};

/// A layered state machine over the clips of a model, driving the objects below its own that have its nodes' names.
/// Naming a clip that the model lacks, or a parameter that the graph lacks, throws.
class Animator : public Component {
public:
    Animator(std::shared_ptr<const ModelData> model, std::shared_ptr<const AnimatorGraph> graph);
    ~Animator() override;

    void setInteger(std::string_view parameter, int value);
    void setFloat(std::string_view parameter, float value);
    /// Layer 0 always has weight 1; the others start at 0 and ease to the weight asked for.
    void setLayerWeight(int layer, float weight);

    /// `path` is the layer's name, a dot and the state's. A state counts from the moment the fade into it begins.
    bool inState(int layer, std::string_view path) const;
    /// Plays of the current state so far; passes 1.
    float normalizedTime(int layer) const;

private:
    void onAnimate() override;

    std::shared_ptr<const AnimatorGraph> graph;
    std::unique_ptr<Rig> rig;
    std::vector<AnimatorLayer> layers;
};

} // namespace kf
