#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace kf {

/// A sprite at a rectangle of screen pixels, beneath all widgets. Its object's x and y, as shares of the screen's
/// size, shift it.
class ScreenTexture : public Component {
public:
    std::string spriteName;
    Rect pixels;
    Color color = Colors::white;

    bool hitTest(Vec2 pixel) const;

    /// Draws the running ones, in the order in which they were created.
    static void drawAll();

private:
    void onCreate() override;
    Rect shifted() const;
};

} // namespace kf
