#pragma once

#include "content/ui/Kit.h"
#include "game/core/catalog/GUNS.h"
#include "game/ui/menu/dialogs/GunNumbers.h"

/// The parts that the store and the dialogs share.
namespace kf::content::offer {

/// A soft light to stand an item on.
Sprite& glow(kit::Node parent, Vec2 at, Vec2 size, Color color = faded(Palette::dim, 0.5f));
/// The picture of a gun or the grenade.
Sprite& gunPicture(kit::Node parent, std::string name, GUNS gun, Vec2 at, Vec2 size);
/// The hidden pictures that `GunOffers::pictureName` names.
void gunPictures(kit::Node front, Vec2 at, Vec2 size);
GunNumbers& gunNumbers(kit::Node parent, Vec2 at, Vec2 size, bool withClips = false);

struct TwoLines {
    Button& button;
    Label& heading;
    Label& detail;
};
/// A button with an icon, a line "WatchCount", and a smaller one, "WatchedCount".
TwoLines videoButton(kit::Node parent, std::string name, Vec2 at, Vec2 size, std::string heading = {},
                     std::string detail = {});
/// A button with a heading over a coin and the label "Price".
TwoLines priceButton(kit::Node parent, std::string name, Vec2 at, Vec2 size, std::string heading, bool primary = false);
/// A green tick and the word "EQUIPPED".
Object& equippedMark(kit::Node parent, std::string name, Vec2 at, Vec2 size);

} // namespace kf::content::offer
