/*
 * Plays one layer's state machine: an integer picks the current state, weights fade between
 * states, and a float blends neighbouring clips within a state. `advance` moves clocks and
 * weights, and `mixInto` then hands the resulting clips to the rig without changing the layer.
 */
#include "engine/animation/AnimatorLayer.h"

#include <algorithm>
#include <stdexcept>

namespace kf {

namespace {

// Keeps the division in `advance` from meeting a length of zero.
constexpr float ShortestClip = 0.001f;

const Rig::Source& clipNamed(std::span<const Rig::Source> clips, const std::string& name)
{
    const auto match =
        std::ranges::find_if(clips, [&](const Rig::Source& source) { return source.clip->name == name; });
    if (match == clips.end())
        throw std::invalid_argument("no clip named " + name);
    return *match;
}

} // namespace

AnimatorLayer::AnimatorLayer(const AnimatorGraph::Layer& layer, const Rig& rig, std::span<const Rig::Source> clips,
                             float weight)
    : definition(&layer), weight(weight), wantedWeight(weight)
{
    for (const AnimatorGraph::State& stateDefinition : layer.states) {
        State& state = states.emplace_back(State{&stateDefinition});
        for (const AnimatorGraph::Motion& motion : stateDefinition.motions)
            state.motions.push_back(clipNamed(clips, motion.clip));
        if (state.motions.empty())
            throw std::invalid_argument("no clip for the state " + stateDefinition.name);
        state.setBlend(0);
    }
    // Throws for a layer without states, so `states[current]` is valid from here on.
    states.at(current).weight = 1;
    if (!layer.maskRoot.empty())
        mask = rig.maskBelow(layer.maskRoot);
}

// With marks at 0, 0.5 and 1, a value of 0.6 gives motion 1 and a share of 0.2 for motion 2.
// Values outside the marks play the first or last clip alone. The marks must ascend; equal ones
// can't cause a division by zero, as the loop steps past them.
void AnimatorLayer::State::setBlend(float value)
{
    const auto& marks = definition->motions;
    motion = 0;
    while (motion + 1 < marks.size() && value >= marks[motion + 1].at)
        ++motion;
    const bool between = motion + 1 < marks.size() && value > marks[motion].at;
    nextShare = between ? (value - marks[motion].at) / (marks[motion + 1].at - marks[motion].at) : 0;
}

bool AnimatorLayer::setInteger(std::string_view parameter, int value)
{
    if (parameter != definition->selector)
        return false;
    // Takes effect in the next `advance`, so until then `inState` still tells the old state.
    selector = value;
    return true;
}

bool AnimatorLayer::setFloat(std::string_view parameter, float value)
{
    bool known = false;
    for (State& state : states) {
        if (state.definition->blendParameter != parameter)
            continue;
        const std::pair before(state.motion, state.nextShare);
        state.setBlend(value);
        // Setting the same value again isn't a change, so a held pose needn't be mixed anew.
        blendChanged |= before != std::pair(state.motion, state.nextShare);
        known = true;
    }
    return known;
}

bool AnimatorLayer::inState(std::string_view path) const
{
    const std::string &layer = definition->name, &state = states[current].definition->name;
    // The size is compared first, which keeps the index of the dot within the path. "Base.Run"
    // fits as 4 + 1 + 3 characters.
    return path.size() == layer.size() + 1 + state.size() && path.starts_with(layer) && path[layer.size()] == '.'
           && path.ends_with(state);
}

// A selector that matches no code leaves the current state. Going back to a state that is still
// fading out restarts its clock but keeps its weight.
void AnimatorLayer::followSelector()
{
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].definition->code == selector && std::exchange(current, i) != i)
            states[i].plays = 0;
    }
}

bool AnimatorLayer::advance(float seconds)
{
    followSelector();
    // Frames of 0.02 s with a fade of 0.2 s move weights by 0.1, so a fade takes ten.
    const float fade = definition->fadeTime > 0 ? seconds / definition->fadeTime : 1;
    bool moving = std::exchange(blendChanged, false);
    for (State& state : states) {
        const float wanted = &state == &states[current] ? 1 : 0;
        if (wanted == 0 && state.weight == 0)
            continue;
        // Judged before the weight and the clock move, so the step that reaches the end still
        // counts as a change.
        moving |= state.definition->loop || state.plays < 1 || state.weight != wanted;
        state.weight = moveTowards(state.weight, wanted, fade);
        // Clips of 1 s and 2 s at equal shares take 1.5 s together. They share one clock counted
        // in plays, so they stay in phase.
        const float length =
            blend(state.motions[state.motion].clip->length, state.nextMotion().clip->length, state.nextShare);
        state.plays += seconds / std::max(length, ShortestClip);
    }
    const bool easing = weight != wantedWeight;
    weight = moveTowards(weight, wantedWeight, fade);
    // `easing` also covers the step on which the weight reaches 0, so the layer's last influence
    // is removed.
    return easing || (moving && weight > 0);
}

void AnimatorLayer::mixInto(Rig& rig) const
{
    if (weight <= 0)
        return;
    for (const State& state : states) {
        if (state.weight <= 0)
            continue;
        // After 2.25 plays a loop is at 0.25, while a state that doesn't loop stays at 1.
        const float phase = state.definition->loop ? state.plays - std::floor(state.plays) : clamp01(state.plays);
        const Rig::Source &first = state.motions[state.motion], &second = state.nextMotion();
        rig.mix(first, phase * first.clip->length, state.weight * (1 - state.nextShare));
        rig.mix(second, phase * second.clip->length, state.weight * state.nextShare);
    }
    rig.finishLayer(weight, mask);
}

} // namespace kf
