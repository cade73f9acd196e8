#include "content/ui/Kit.h"
#include "content/ui/match/Parts.h"
#include "engine/platform/Application.h"

#include <span>

namespace kf::content {

namespace {

struct Hint {
    const char* control;
    const char* effect;
};

constexpr std::size_t rows = 3;
constexpr float rowHeight = 17;
constexpr float gap = 13;

// clang-format off
constexpr Hint keyHints[] = {
    {"MOUSE", "Look"}, {"LEFT CLICK", "Fire"}, {"RIGHT CLICK", "Aim"},
    {"WASD", "Move"},  {"SPACE", "Jump"},      {"WHEEL", "Zoom"},
    {"R", "Reload"},   {"Q", "Switch gun"},    {"B", "Buy clips"},
    {"C", "Crouch"},   {"G", "Grenade"},       {"H", "Heal"},
    {"E", "Decoy"},    {"TAB", "New gun"},     {"ESC", "Pause"},
};

constexpr Hint touchHints[] = {
    {"DRAG BOTTOM LEFT", "Move"}, {"DRAG ON THE RIGHT", "Look"}, {"HOLD THE AMBER RING", "Fire"},
};
// clang-format on

/// Returns the column's right edge.
float addColumn(Object& table, std::span<const Hint> hints, float left)
{
    const TextStyle style = Type::body.sized(12).left();
    float right = left;
    float y = rowHeight;
    for (const Hint& hint : hints) {
        Label& control = kit::label(table, "Control", hint.control, {left, y}, style.tinted(Palette::amber));
        const float x = left + control.textSize().x + 5;
        right = std::max(right, x + kit::label(table, "Effect", hint.effect, {x, y}, style).textSize().x);
        y -= rowHeight;
    }
    return right;
}

} // namespace

Object& match::addControlHints(Object& hud)
{
    const std::span<const Hint> hints = Application::hasKeyboard ? std::span<const Hint>(keyHints) : touchHints;
    Sprite& panel = kit::panel(hud, "Hints", UiRoot::anchored(Anchor::top, {0, -101}), {0, 0}, kit::Skin::glass);
    Object& table = kit::group(panel, "Table");
    float width = gap;
    for (std::size_t first = 0; first < hints.size(); first += rows)
        width = addColumn(table, hints.subspan(first, rows), width) + gap;
    panel.size = {width, rows * rowHeight + gap};
    table.setLocalPosition({-width / 2, 0, 0});
    return kit::hidden(panel.object());
}

} // namespace kf::content
