/*
 * Builds the hidden panel that lists the controls for the current match. The table for keyboard or
 * touch is filtered by each hint's condition, then laid out in columns of up to three rows, and
 * the panel is sized to fit the measured text. The conditions are checked once, while the panel is
 * built, so the map and mode managers must already hold this match's spot and mode.
 */
#include "content/ui/Kit.h"
#include "content/ui/match/Parts.h"
#include "engine/platform/Application.h"
#include "game/core/GameR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/campaign/ModeManagerR.h"

#include <span>

namespace kf::content {

namespace {

bool always()
{
    return true;
}

bool walking()
{
    const Spot spot = GameR::mapManager->curSpot();
    return spot.mayMove && !spot.lookDown;
}

bool zombies()
{
    return GameR::modeManager->curMode == GameMode::ZombieMode;
}

struct Hint {
    const char* control;
    const char* effect;
    // A hint that names no condition is shown in every match.
    bool (*applies)() = always;
};

// Rows in a column: all 15 key hints fill five columns, and the 12 left without walking and
// zombies fill four.
constexpr std::size_t rows = 3;
constexpr float rowHeight = 17;
constexpr float gap = 13;

constexpr Hint keyHints[] = {
    {"MOUSE", "Look"},          {"LEFT CLICK", "Fire"}, {"RIGHT CLICK", "Aim"}, {"WASD", "Move", walking},
    {"SPACE", "Jump", walking}, {"WHEEL", "Zoom"},      {"R", "Reload"},        {"Q", "Switch gun"},
    {"B", "Buy clips"},         {"C", "Crouch"},        {"G", "Grenade"},       {"H", "Heal"},
    {"E", "Decoy", zombies},    {"TAB", "New gun"},     {"ESC", "Pause"},
};

constexpr Hint touchHints[] = {
    {"DRAG BOTTOM LEFT", "Move", walking},
    {"DRAG ON THE RIGHT", "Look"},
    {"HOLD THE AMBER RING", "Fire"},
};

std::vector<Hint> hintsForThisMatch()
{
    const std::span<const Hint> all = Application::hasKeyboard ? std::span<const Hint>(keyHints) : touchHints;
    std::vector<Hint> hints(all.begin(), all.end());
    std::erase_if(hints, [](const Hint& hint) { return !hint.applies(); });
    return hints;
}

/// Returns the column's right edge.
float addColumn(Object& table, std::span<const Hint> hints, float left)
{
    const TextStyle style = Type::body.sized(12).left();
    float right = left;
    float y = 0;
    for (const Hint& hint : hints) {
        Label& control = kit::label(table, "Control", hint.control, {left, y}, style.tinted(Palette::amber));
        // The effect follows its own control's text, not a common tab stop, so the widest whole
        // row sets the column's right edge.
        const float x = left + control.textSize().x + 5;
        right = std::max(right, x + kit::label(table, "Effect", hint.effect, {x, y}, style).textSize().x);
        y -= rowHeight;
    }
    return right;
}

} // namespace

Object& match::addControlHints(Object& hud)
{
    const std::vector<Hint> hints = hintsForThisMatch();
    // The size starts at zero because the width is known only after the labels are measured.
    Sprite& panel = kit::panel(hud, "Hints", UiRoot::anchored(Anchor::top, {0, -101}), {0, 0}, kit::Skin::glass);
    Object& table = kit::group(panel, "Table");
    float width = gap;
    // `width` is where the next column starts, and in the end the full width with a gap on both
    // sides.
    for (std::size_t first = 0; first < hints.size(); first += rows)
        width = addColumn(table, {&hints[first], std::min(rows, hints.size() - first)}, width) + gap;
    panel.size = {width, float(std::min(rows, hints.size())) * rowHeight + gap};
    // The table's origin is the middle of the left edge of its first row. Three rows make the
    // panel 64 high and put that row at 17, so the others fall at 0 and -17.
    table.setLocalPosition({-width / 2, (panel.size.y - gap - rowHeight) / 2, 0});
    return kit::hidden(panel.object());
}

} // namespace kf::content
