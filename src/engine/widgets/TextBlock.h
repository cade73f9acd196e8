#pragma once

#include "engine/math/Math.h"

#include <string>
#include <vector>

namespace kf {

class Font;

enum class Align { Left, Centre, Right };

/// Text broken into lines at the largest size that fits a box. All in pixels.
class TextBlock {
public:
    static constexpr const char* defaultFont = "fonts/Play-Bold.ttf";

    struct Format {
        std::string font = defaultFont;
        int largestSize = 0;
        /// A side of 0 is unlimited.
        Vec2 box{0};
        bool wrap = false;
        /// Room between letters, as a share of the size.
        float tracking = 0;
        /// The last letter of a line is drawn small.
        bool endsInUnit = false;

        bool operator==(const Format&) const = default;
    };

    /// Does nothing when neither has changed.
    void set(const std::string& text, const Format& format);
    Vec2 size() const;
    /// `origin` is at the middle of the block's height.
    void draw(Vec2 origin, Align align, float scale, Color color) const;

private:
    struct Line {
        std::string text;
        float width = 0;
    };

    void breakLines();
    void addParagraph(std::string_view paragraph);
    float widthOf(std::string_view line) const;
    bool fits() const;

    std::string text;
    Format format;
    Font* font = nullptr;
    float lineStep = 0;
    float letterGap = 0;
    std::vector<Line> lines;
};

} // namespace kf
