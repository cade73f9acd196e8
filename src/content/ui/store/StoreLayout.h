#pragma once

#include "content/ui/Kit.h"

namespace kf {
class Store;
}

namespace kf::content {

/// Where the parts of the store lie on this screen: a header, the body of a tab, and a footer that ends in "Play".
struct StoreFrame {
    /// How much of the backdrop is dimmed away.
    static constexpr float veil = 0.84f;
    static constexpr float gap = 8;
    static constexpr float footerHeight = 52;
    static constexpr Vec2 playSize{170, footerHeight};

    StoreFrame();

    /// The middle and size of column `index` of `count` between two edges.
    static std::pair<float, float> column(float from, float to, int index, int count);

    float left, right;
    float headerY, footerY;
    /// Of the body.
    float top, bottom;

    float middle() const { return (top + bottom) / 2; }
    float height() const { return top - bottom; }
    /// Where the footer's other buttons must end.
    float footerEnd() const { return right - playSize.x - gap; }
    /// Under the coins: clear of the buttons that buy, and of the tutorial's arrows and notes.
    Vec2 toastPlace() const { return Vec2{right, top + gap - 2} - kit::toastSize / 2.f; }
};

/// A picture of a map that fills `size`, and is cut off at its edges.
Sprite& mapPicture(kit::Node parent, std::string name, int mapNumber, Vec2 at, Vec2 size);

struct MenuEntry {
    const char* button;
    const char* text;
};
/// The game's name over a main menu's buttons, at the left edge of the screen.
void addTitleColumn(Object& menu, MenuEntry play, std::initializer_list<MenuEntry> others);

Store& addStore(Object& screens);
void addMapTab(Store& store);
void addWeaponTab(Store& store);
void addDefenseTab(Store& store);
void addSettingsTab(Store& store);
/// These two lie inside the store's frame.
void addLevelGrid(Store& store);
void addLoadout(Store& store);
void addMapDialog(Object& screens);
/// Points at the buttons of the store and the level grid, so those come first.
void addMenuTutorial(Store& store);

} // namespace kf::content
