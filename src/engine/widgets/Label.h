#pragma once

#include "engine/widgets/TextBlock.h"
#include "engine/widgets/Widget.h"

namespace kf {

/// Text that shrinks until it fits in `size`; a side of 0 is unlimited. Its object is at the middle of the text's
/// height, and at its left edge, middle or right edge as `align` says.
class Label : public Widget {
public:
    std::string text;
    std::string font = TextBlock::defaultFont;
    float fontSize = 16;
    /// Room between letters, as a share of the size.
    float tracking = 0;
    Align align = Align::Centre;
    /// Lines also break between words, at the width of `size`.
    bool wrap = false;
    /// The last letter is drawn small, so that a unit such as the S of "2.2S" is not taken for a digit.
    bool endsInUnit = false;
    /// For text over the world.
    bool shadow = false;

    /// The room that the text takes, in design units.
    Vec2 textSize();

    void draw(const Backdrop& backdrop) override;

private:
    const TextBlock& laidOut();

    TextBlock block;
};

} // namespace kf
