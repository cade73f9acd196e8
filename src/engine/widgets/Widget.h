#pragma once

#include "engine/scene/Object.h"

#include <optional>

namespace kf {

/// What a widget inherits from the widgets on its own object and above it.
struct Backdrop {
    Color tint = Colors::white;
    /// In pixels.
    std::optional<Rect> clip;
    /// The depth of the nearest panel that has one, and when that panel was shown.
    std::pair<int, int> stacking{0, 0};
    /// Applied to pixels when drawing, but not when finding what a finger is on.
    float zoom = 1;
    Vec2 shift{0};
};

/// A rectangle around its object, below a `UiRoot`. Widgets are drawn in the order of the hierarchy, parents first, and
/// a finger lands on the last one drawn that takes fingers.
class Widget : public Component {
public:
    enum class Role { Picture, Blocker, Control };

    Vec2 size{0};
    Color color = Colors::white;

    /// The upright box around it on the screen.
    Rect pixels() const;

    /// Pictures let fingers through; hosts are told of controls.
    virtual Role role() const { return Role::Picture; }
    virtual bool covers(Vec2 pixel) const { return pixels().contains(pixel); }
    /// Changes what this object and those below it inherit.
    virtual void shape(Backdrop&) const { }
    virtual void draw(const Backdrop&) { }
    /// Its finger went down or moved.
    virtual void follow(Vec2 /*pixel*/) { }

protected:
    /// Where a point of this object is drawn.
    Vec2 drawnAt(Vec2 local, const Backdrop& backdrop) const;
    Vec2 localPoint(Vec2 pixel) const;
};

/// Keeps fingers from what lies beneath it.
class Blocker : public Widget {
public:
    Role role() const override { return Role::Blocker; }
};

} // namespace kf
