#pragma once

#include "engine/widgets/Widget.h"

namespace kf {

/// Gives its object and everything below it a depth, an opacity and a clip.
class Panel : public Widget {
public:
    /// Higher is in front; of two equals, the one shown last. At 0 it keeps its place in the hierarchy.
    int depth = 0;
    float alpha = 1;
    /// Centre x, centre y, width and height. Without a width nothing is clipped.
    Vec4 clipRange{0};
    Vec2 clipOffset{0};

    void shape(Backdrop& backdrop) const override;

private:
    void onEnable() override;

    int shownAt = 0;
};

} // namespace kf
