#pragma once

#include "engine/widgets/Widget.h"

#include <functional>
#include <vector>

namespace kf {

/// Takes fingers, and shrinks and darkens with all below it while it is held. Its object gets the `WidgetEvents`.
class Button : public Widget {
public:
    /// However small it looks, it is this large to a finger.
    static constexpr float smallestSide = 44;

    Button();

    std::function<void()> onClick;
    /// Runs `listener` at every click too, after `onClick` and the listeners added before it.
    void addListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }

    Role role() const override { return Role::Control; }
    bool covers(Vec2 pixel) const override;
    void shape(Backdrop& backdrop) const override;

private:
    std::vector<std::function<void()>> listeners;
    bool held = false;
};

} // namespace kf
