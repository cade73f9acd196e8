#pragma once

#include "engine/widgets/Widget.h"

namespace kf {

/// The round area of the minimap: the widget on its object.
class InnerMap : public Component {
public:
    Widget& InnerMapRect() const { return *object().get<Widget>(); }
    float getMapRadius() const { return std::min(InnerMapRect().size.x, InnerMapRect().size.y) / 2; }
};

/// The parent of the markers' images, below the `InnerMap`.
class MarkerGroup : public Component {
public:
    Object& MarkerGroupRect() const { return object(); }
};

/// The player's heading.
class MapArrow : public Component {
public:
    Object& ArrowRect() const { return object(); }
    void rotate(Quat rotation) { ArrowRect().setRotation(rotation); }
};

} // namespace kf
