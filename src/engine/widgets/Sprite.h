#pragma once

#include "engine/widgets/Widget.h"

namespace kf {

/// The picture "sprites/NAME.png", tinted by `color`. A name without a file draws nothing.
class Sprite : public Widget {
public:
    /// The name of a plain rectangle, which is the cheapest thing to draw.
    static constexpr const char* solid = "solid";
    static constexpr float texelsPerUnit = 3;

    /// In design units; zero if there is no such sprite.
    static Vec2 naturalSize(const std::string& name);

    enum class Fill { FromLeft, FromBottom, Clockwise };

    std::string spriteName;
    /// This many units along each edge keep their size while the middle stretches.
    float border = 0;
    /// The picture keeps its own shape, as large as fits in `size`.
    bool keepAspect = false;
    Fill fill = Fill::FromLeft;
    /// The picture is read with the scene, even while it is hidden. Not for one of many that are seldom shown.
    bool loadsAhead = true;

    /// The share that is drawn, clamped to 0..1.
    float fillAmount() const { return filled; }
    void setFillAmount(float amount) { filled = clamp01(amount); }

    void draw(const Backdrop& backdrop) override;

private:
    float filled = 1;
};

} // namespace kf
