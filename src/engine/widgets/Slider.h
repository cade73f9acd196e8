#pragma once

#include "engine/widgets/Widget.h"

#include <functional>

namespace kf {

class Sprite;

/// A value from 0 to 1 along its longer side, shown by a filled sprite and a thumb. It is a progress bar unless it is
/// `draggable`.
class Slider : public Widget {
public:
    bool draggable = false;
    Ref<Sprite> foreground;
    Ref<Object> thumb;
    /// Called whenever the value really changes, by a finger or by `setValue`.
    std::function<void()> onChange;

    float value() const { return current; }
    /// Clamped to 0..1.
    void setValue(float value);

    Role role() const override { return draggable ? Role::Control : Role::Picture; }
    bool covers(Vec2 pixel) const override;
    void follow(Vec2 pixel) override;

private:
    void onCreate() override { showValue(); }
    void showValue();
    int axis() const { return size.y > size.x ? 1 : 0; }

    float current = 0;
};

} // namespace kf
