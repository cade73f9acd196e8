#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace kf {

/// Moves a property of its object between two values in real time. It rests until it is played, and waits while its
/// object is inactive.
class Tween : public Component {
public:
    enum class Ease { Linear, Out, Overshoot };

    float duration = 0.25f;
    Ease ease = Ease::Out;
    /// Turns round at each end, for ever.
    bool pingPong = false;

    /// Both go on from where it stands.
    void playForward() { direction = 1; }
    void playReverse() { direction = -1; }
    void resetToBeginning();
    /// From the beginning, forward.
    void replay();

private:
    void onFrame() override;
    /// `share` is 0 at the beginning and 1 at the end, and may overshoot.
    virtual void apply(float share) = 0;

    float progress = 0;
    float direction = 0;
};

class TweenScale : public Tween {
public:
    float from = 0, to = 1;

private:
    void apply(float share) override;
};

class TweenPosition : public Tween {
public:
    Vec2 from{0}, to{0};

private:
    void apply(float share) override;
};

/// Fades the `Panel` of its object.
class TweenAlpha : public Tween {
public:
    float from = 0, to = 1;

private:
    void apply(float share) override;
};

} // namespace kf
