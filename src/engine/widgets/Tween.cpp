/*
 * Moves a progress between 0 and 1 by real time, bends it through an easing curve and hands the
 * share to a subclass, which interpolates its own property.
 */
#include "engine/widgets/Tween.h"

#include "engine/scene/Time.h"
#include "engine/widgets/Panel.h"

namespace kf {

namespace {

float eased(Tween::Ease ease, float progress)
{
    constexpr float overshoot = 1.7f;
    const float left = 1 - progress;
    switch (ease) {
    case Tween::Ease::Linear:
        break;
    case Tween::Ease::Out:
        return 1 - left * left * left;
    case Tween::Ease::Overshoot:
        // Half way, left is 0.5 and the result is 1 - 0.25 * (1.35 - 1.7) = 1.0875, past the end
        // before it settles on 1.
        return 1 - left * left * ((overshoot + 1) * left - overshoot);
    }
    return progress;
}

} // namespace

void Tween::resetToBeginning()
{
    // The direction is left alone, so a tween that is playing goes on from here.
    progress = 0;
    apply(0);
}

void Tween::replay()
{
    resetToBeginning();
    playForward();
}

void Tween::onFrame()
{
    if (direction == 0)
        return;
    // With a duration of 0.25, a frame of 0.05 s moves progress by 0.2; a duration of 0 or less
    // crosses the whole way in one frame.
    progress = clamp01(progress + direction * (duration > 0 ? Time::realDelta() / duration : 1));
    apply(eased(ease, progress));
    // The exact comparison works because clamp01 stops progress at exactly 0 or 1.
    if (progress == (direction > 0 ? 1 : 0))
        direction = pingPong ? -direction : 0;
}

void TweenScale::apply(float share)
{
    object().setLocalScale(Vec3{std::lerp(from, to, share)});
}

void TweenPosition::apply(float share)
{
    object().setLocalPosition({from + (to - from) * share, 0});
}

void TweenAlpha::apply(float share)
{
    object().get<Panel>()->alpha = std::lerp(from, to, share);
}

} // namespace kf
