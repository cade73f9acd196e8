#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"

namespace kf {

/// One layer of an `Animator` as it is being played.
class AnimatorLayer {
public:
    AnimatorLayer(const AnimatorGraph::Layer& definition, const Rig& rig, std::span<const Rig::Source> clips,
                  float weight);

    /// Both tell whether the layer has that parameter.
    bool setInteger(std::string_view parameter, int value);
    bool setFloat(std::string_view parameter, float value);
    void easeTo(float newWeight) { wantedWeight = clamp01(newWeight); }

    bool inState(std::string_view path) const;
    float normalizedTime() const { return states[current].plays; }

    /// Tells whether its pose may have changed.
    bool advance(float seconds);
    void mixInto(Rig& rig) const;

private:
    struct State {
        const AnimatorGraph::State* definition;
        std::vector<Rig::Source> motions;
        /// The blend parameter, as a motion and the share of the one after it.
        std::size_t motion = 0;
        float nextShare = 0;
        float plays = 0;
        float weight = 0;

        void setBlend(float value);
        const Rig::Source& nextMotion() const { return motions[std::min(motion + 1, motions.size() - 1)]; }
    };

    void followSelector();

    const AnimatorGraph::Layer* definition;
    std::vector<State> states;
    Rig::Mask mask;
    std::size_t current = 0;
    int selector = -1;
    float weight;
    float wantedWeight;
    bool blendChanged = false;
};

} // namespace kf
