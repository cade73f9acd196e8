/*
 * Builds the pieces for offering an item: its light, its pictures, its figures and the buttons
 * that pay for it. The two-line buttons start as ordinary kit buttons; `splitLabel` then moves
 * their one label up and adds a second below it, and the caller gets references to both so that it
 * can change the texts.
 */
#include "content/ui/dialogs/OfferParts.h"

#include "engine/platform/Text.h"
#include "game/ui/menu/dialogs/GunOffers.h"

namespace kf::content::offer {

using namespace kit;

namespace {

/// Turns the button's own label into the upper of two lines, which begin to the right of an icon.
TwoLines splitLabel(Button& face, std::string detailName, std::string detail, Color detailColor)
{
    constexpr float iconRoom = 44, margin = 10;
    // Text begins 44 units from the button's left edge and ends 10 before the right one. On a
    // button 228 wide, `left` is -70 and `width` is 174.
    const float left = iconRoom - face.size.x / 2, width = face.size.x - iconRoom - margin;
    // Found by type, so this must run while the button has a single label, before the detail is
    // added.
    Label& heading = *face.object().getInChildren<Label>();
    heading.object().setLocalPosition({left, 9, 0});
    heading.align = Align::Left;
    heading.fontSize = 19;
    heading.size.x = width;
    const TextStyle style = Type::caption.left().tinted(detailColor).within(width);
    return {face, heading, label(face, std::move(detailName), std::move(detail), {left, -11}, style)};
}

// The middle of the icon is 24 units from the left edge, so an icon 24 wide ends at 36, clear of
// the text at 44.
Vec2 iconPlace(const Button& face)
{
    return {24 - face.size.x / 2, 0};
}

} // namespace

Sprite& glow(Node parent, Vec2 at, Vec2 size, Color color)
{
    return sprite(parent, "Glow", "glow", at, size, color);
}

Sprite& gunPicture(Node parent, std::string name, GUNS gun, Vec2 at, Vec2 size)
{
    Sprite& offered = picture(parent, std::move(name), std::string(nameOf(gun)), at, size);
    offered.loadsAhead = false;
    return offered;
}

void gunPictures(Node front, Vec2 at, Vec2 size)
{
    // All lie in the same place and start hidden, so that one can be shown at a time.
    for (int i = 0; i < weaponCount; ++i)
        hidden(gunPicture(front, std::string(GunOffers::pictureName(GUNS(i))), GUNS(i), at, size));
}

GunNumbers& gunNumbers(Node parent, Vec2 at, Vec2 size, bool withClips)
{
    Object& property = group(parent, "Property", at);
    int line = 0;
    const auto addRow = [&](const char* caption) -> GunNumbers::Row {
        // The middle of one of 4 or 5 equal bands, from the top down. With a height of 204 and no
        // clips, the rows are at 76.5, 25.5, -25.5 and -76.5. `line` goes up here, so the names
        // below start at "line1".
        const float y = size.y * (0.5f - (float(line++) + 0.5f) / (withClips ? 5 : 4));
        const auto [value, bar] = statRow(property, "line" + toText(line), caption, {0, y}, size.x);
        value.object().name = "value";
        value.font = Type::displayFont;
        value.fontSize = 20;
        return {value, bar};
    };
    GunNumbers& numbers = property.add<GunNumbers>();
    numbers.force = addRow("Damage");
    numbers.frate = addRow("Fire rate");
    numbers.reload = addRow("Reload");
    numbers.capacity = addRow("Capacity");
    if (withClips)
        numbers.clips = addRow("Clips");
    return numbers;
}

TwoLines videoButton(Node parent, std::string name, Vec2 at, Vec2 size, std::string heading, std::string detail)
{
    Button& face = button(parent, std::move(name), std::move(heading), at, size);
    icon(face, "video", iconPlace(face), 24, Palette::teal);
    const TwoLines lines = splitLabel(face, "WatchedCount", std::move(detail), Palette::dim);
    // Once renamed, the label can no longer be found as "Label", which `withIcon` needs.
    lines.heading.object().name = "WatchCount";
    return lines;
}

TwoLines priceButton(Node parent, std::string name, Vec2 at, Vec2 size, std::string heading, bool primary)
{
    // Default arguments are lost when a function is chosen this way, so the size must be passed.
    Button& face = (primary ? primaryButton : button)(parent, std::move(name), std::move(heading), at, size);
    if (primary)
        icon(face, "cart", iconPlace(face), 24, Palette::ink);
    else
        sprite(face, "Coin", "coin", iconPlace(face), {24, 24});
    return splitLabel(face, "Price", "", primary ? Palette::ink : Palette::amber);
}

// A plate without a `Button`, which can stand where a button of the same size would be.
Object& equippedMark(Node parent, std::string name, Vec2 at, Vec2 size)
{
    Sprite& plate = panel(parent, std::move(name), at, size, Skin::dark);
    icon(plate, "check", {-46, 0}, 22, Palette::green);
    label(plate, "Label", "EQUIPPED", {14, 0}, Type::heading.sized(20).tinted(Palette::green));
    return plate.object();
}

} // namespace kf::content::offer
