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

constexpr Hint keyHints[] = {
    {"W A S D", "Move"}, {"MOUSE", "Look"},   {"LEFT CLICK", "Fire"}, {"RIGHT CLICK", "Aim"}, {"WHEEL", "Zoom"},
    {"R", "Reload"},     {"Q", "Switch gun"}, {"G", "Grenade"},       {"SPACE", "Jump"},      {"C", "Crouch"},
    {"H", "Heal"},       {"B", "Buy clips"},  {"E", "Decoy"},         {"TAB", "New gun"},     {"ESC", "Pause"},
};

constexpr Hint touchHints[] = {
    {"DRAG BOTTOM LEFT", "Move"},
    {"DRAG ON THE RIGHT", "Look"},
    {"HOLD THE AMBER RING", "Fire"},
};

void addHint(kit::Node panel, const Hint& hint, Vec2 at, float width)
{
    const TextStyle style = Type::body.sized(12);
    Label& control = kit::label(panel, "Control", hint.control, at, style.left().tinted(Palette::amber));
    const float taken = control.textSize().x + 5;
    kit::label(panel, "Effect", hint.effect, at + Vec2(taken, 0), style.left().within(width - taken));
}

} // namespace

Object& match::addControlHints(Object& hud)
{
    constexpr float width = 480, margin = 14, rowHeight = 17;
    constexpr int rows = 3;
    const std::span<const Hint> hints = Application::hasKeyboard ? std::span<const Hint>(keyHints) : touchHints;
    const int columns = int(hints.size()) / rows;
    const Vec2 size{columns == 1 ? 210 : width, rows * rowHeight + 12};
    const float cell = (size.x - 2 * margin) / float(columns);

    Sprite& panel = kit::panel(hud, "Hints", UiRoot::anchored(Anchor::top, {0, -101}), size, kit::Skin::glass);
    for (int i = 0; i < int(hints.size()); ++i)
        addHint(panel, hints[i], {margin - size.x / 2 + float(i % columns) * cell, float(1 - i / columns) * rowHeight},
                cell);
    return kit::hidden(panel.object());
}

} // namespace kf::content
