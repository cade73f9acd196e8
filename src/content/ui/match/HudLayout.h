#pragma once

#include "engine/widgets/UiRoot.h"

/// Where the controls of the heads-up display are, for the display and for the tutorial that points at them.
namespace kf::content::HudLayout {

struct Place {
    Vec2 anchor;
    Vec2 offset;
    Vec2 size;

    Vec2 at() const { return UiRoot::anchored(anchor, offset); }
};

inline constexpr Vec2 round{50, 50};

inline constexpr Place joystick{Anchor::bottomLeft, {130, 105}, {128, 128}};
inline constexpr Place fire{Anchor::bottomRight, {-104, 138}, {96, 96}};
inline constexpr Place reload{Anchor::bottomRight, {-194, 134}, round};
inline constexpr Place zoom{Anchor::bottomRight, {-146, 220}, round};
inline constexpr Place jump{Anchor::bottomRight, {-40, 208}, round};
inline constexpr Place crouch{Anchor::bottomRight, {-40, 52}, round};

inline constexpr Place decoy{Anchor::bottom, {-142, 37}, round};
inline constexpr Place medical{Anchor::bottom, {-82, 37}, round};
inline constexpr Place grenade{Anchor::bottom, {-22, 37}, round};
inline constexpr Place weapon{Anchor::bottom, {72, 37}, {112, 50}};
inline constexpr Place clips{Anchor::bottom, {190, 37}, {114, 50}};

} // namespace kf::content::HudLayout
