#pragma once

#include "engine/widgets/Widget.h"

namespace kf {

/// Moves `content`, a child, by drag and wheel as far as its widgets reach beyond `size`. A `Panel` on the same object
/// does the clipping. A drag that starts on a button inside scrolls too, and is then no click.
class ScrollView : public Widget {
public:
    Ref<Object> content;
    bool horizontal = false;

    /// Back to where `content` was built.
    void resetPosition();
    /// Moves the content by that many design units, up or to the right.
    void scrollBy(float distance);

    void drag(Vec2 pixels);
    /// The finger has lifted: the content glides on.
    void letGo() { held = false; }

    Role role() const override { return Role::Blocker; }

private:
    void onFrame() override;
    int axis() const { return horizontal ? 0 : 1; }
    /// The lowest and highest coordinate that the sprites and buttons of `part` reach along the axis.
    Vec2 reach(Object& part) const;

    /// From where `content` was built.
    Vec3 shifted{0};
    float travelled = 0;
    float speed = 0;
    bool held = false;
};

} // namespace kf
