#pragma once

#include "engine/scene/Object.h"

namespace kf {

/// The top of a tree of widgets. Below it, local positions are design units from the middle of the screen, y up, and
/// positions in the world are screen pixels.
class UiRoot : public Component {
public:
    /// Fits whole on a screen of any shape; a wider or taller screen has more units in that direction.
    static constexpr Vec2 designSize{800, 480};

    static float pixelsPerUnit();
    /// In design units.
    static Vec2 screenSize();
    /// The place `offset` away from a point of the screen such as `Anchor::topLeft`.
    static Vec2 anchored(Vec2 anchor, Vec2 offset = {0, 0}) { return anchor * screenSize() / 2.f + offset; }

    /// Makes `object` a root. With a `unit` of 1, the widgets below it are measured in pixels.
    static void setUp(Object& object, float unit = pixelsPerUnit());
    /// The running roots, oldest first.
    static const std::vector<Ref<UiRoot>>& all();

private:
    void onEnable() override;
    void onDisable() override;
};

namespace Anchor {
inline constexpr Vec2 topLeft{-1, 1}, top{0, 1}, topRight{1, 1};
inline constexpr Vec2 left{-1, 0}, centre{0, 0}, right{1, 0};
inline constexpr Vec2 bottomLeft{-1, -1}, bottom{0, -1}, bottomRight{1, -1};
} // namespace Anchor

} // namespace kf
