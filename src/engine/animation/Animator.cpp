/*
 * Hands parameters to a model's animation layers, moves the layers on each frame and mixes them
 * into one pose for the objects below. The setters change the layers' settings at once, but the
 * pose follows in the next `onAnimate`.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorLayer.h"
#include "engine/scene/Time.h"

#include <stdexcept>

namespace kf {

namespace {

template <class Value>
void setOnAll(std::vector<AnimatorLayer>& layers, bool (AnimatorLayer::*set)(std::string_view, Value),
              std::string_view parameter, Value value)
{
    bool known = false;
    // Each layer is asked even after one has accepted, since several may share a parameter; `|=`
    // doesn't stop early as `||` would.
    for (AnimatorLayer& layer : layers)
        known |= (layer.*set)(parameter, value);
    if (!known)
        throw std::invalid_argument("no animator parameter named " + std::string(parameter));
}

} // namespace

Animator::Animator(std::shared_ptr<const ModelData> model, std::shared_ptr<const AnimatorGraph> sharedGraph)
    : graph(std::move(sharedGraph)), rig(std::make_unique<Rig>())
{
    const std::vector<Rig::Source> clips = rig->add(std::move(model));
    // The layers keep pointers into the graph, which `graph` keeps alive.
    for (const AnimatorGraph::Layer& layer : graph->layers)
        layers.emplace_back(layer, *rig, clips, layers.empty() ? 1 : 0);
}

Animator::~Animator() = default;

void Animator::setInteger(std::string_view parameter, int value)
{
    setOnAll(layers, &AnimatorLayer::setInteger, parameter, value);
}

void Animator::setFloat(std::string_view parameter, float value)
{
    setOnAll(layers, &AnimatorLayer::setFloat, parameter, value);
}

void Animator::setLayerWeight(int layer, float weight)
{
    if (layer != 0)
        layers.at(layer).easeTo(weight);
}

bool Animator::inState(int layer, std::string_view path) const
{
    return layers.at(layer).inState(path);
}

float Animator::normalizedTime(int layer) const
{
    return layers.at(layer).normalizedTime();
}

void Animator::onAnimate()
{
    bool changed = false;
    for (AnimatorLayer& layer : layers)
        changed |= layer.advance(Time::delta());
    // Without a change the objects keep their last pose. With one, all layers are mixed again, in
    // order.
    if (!changed)
        return;
    for (const AnimatorLayer& layer : layers)
        layer.mixInto(*rig);
    rig->apply(object());
}

} // namespace kf
