#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace kf {

class ScreenTexture;

struct Boundary {
    Vec2 min{0};
    Vec2 max{0};
};

/// A stick whose knob follows a finger by up to half its own size, or a pad measured from where the finger went down.
class Joystick : public Component {
public:
    static constexpr int noFinger = -1;
    static constexpr float tapTimeDelta = 0.3f;

    /// The knob.
    Ref<ScreenTexture> gui;
    bool touchPad = false;
    Rect touchZone;
    Vec2 deadZone{0};
    /// Stretches what lies beyond the dead zone back to the full range.
    bool normalize = false;

    /// Each axis from -1 to 1.
    Vec2 position{0};
    int tapCount = 0;

    /// Takes the knob's present rectangle as its place of rest.
    void JoystickAdjust();
    void ResetJoystick();
    bool IsFingerDown() const { return lastFingerId != noFinger; }
    bool holds(int fingerId) const { return lastFingerId == fingerId; }
    /// Another joystick took this finger.
    void LatchedFinger(int fingerId);
    void Disable();
    /// Scales a texture from the design screen to the real one.
    static void AdjustGuiTexture(ScreenTexture& texture);

private:
    friend class GameStatics;

    void onStart() override;
    void onFrame() override;

    void latch(const Touch& touch);
    void follow(const Touch& touch);
    float beyondDeadZone(float axis, float dead) const;

    static inline std::vector<Ref<Joystick>> joysticks;
    static inline bool enumeratedJoysticks = false;

    int lastFingerId = noFinger;
    float tapTimeWindow = 0;
    Vec2 fingerDownPos{0};
    Rect defaultRect;
    /// Where the knob's corner may go.
    Boundary guiBoundary;
    Vec2 guiTouchOffset{0};
    Vec2 guiCenter{0};
};

} // namespace kf
