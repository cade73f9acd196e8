/*
 * Multiplies a particle system's start size and speed once by 800 times the smaller screen scale:
 * scales of 2 and 1.5 give 1200.
 */
#include "game/player/effects/EffectAdapte.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "game/ui/framework/AdjustGui.h"

#include <algorithm>

namespace kf {

void EffectAdapte::onStart()
{
    constexpr float designWidth = 800;
    const float factor = designWidth * std::min(AdjustGui::xScale, AdjustGui::yScale);
    ParticleSystem& particles = *object().get<ParticleSystem>();
    particles.startSize *= factor;
    particles.startSpeed *= factor;
}

} // namespace kf
