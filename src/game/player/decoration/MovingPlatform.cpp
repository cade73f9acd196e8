/*
 * Derives the position afresh each frame from the total elapsed time and the starting point.
 */
#include "game/player/decoration/MovingPlatform.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace kf {

void MovingPlatform::onStart()
{
    home = object().position();
}

void MovingPlatform::onFrame()
{
    elapsed += Time::delta();
    const float oneWay = restSeconds + glm::length(travel) / speed;
    const bool outbound = std::fmod(elapsed, 2 * oneWay) < oneWay;
    // Each leg rests first: 11 metres at the default speed take 12.5 seconds, and the clamp holds
    // progress at 0 for the first 2.5.
    const float progress = clamp01((std::fmod(elapsed, oneWay) - restSeconds) / (oneWay - restSeconds));
    const float eased = glm::smoothstep(0.f, 1.f, outbound ? progress : 1 - progress);
    object().setPosition(home + travel * eased);
}

} // namespace kf
