/*
 * Works out where the store's header, body and footer lie on the current screen, and builds the
 * parts its tabs share. Positions count from the middle of the screen with y pointing up, and a
 * StoreFrame reads the screen size once, when it is made. addStore sets the store's root first,
 * lets each tab add its page under it, and builds the header after them because the header's tabs
 * look at those pages.
 */
#include "content/ui/store/StoreLayout.h"

#include "engine/platform/Text.h"
#include "engine/widgets/Panel.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/menu/store/LevelS.h"
#include "game/ui/menu/store/Store.h"

namespace kf::content {

using namespace kit;

namespace {

constexpr float margin = 12;
constexpr float headerHeight = 44;
/// A wider or taller screen shows more of the backdrop.
constexpr Vec2 largestFrame{940, 552};

void addHeader(Store& store, const StoreFrame& frame)
{
    constexpr float backWidth = 84, coinsWidth = 150, kitsWidth = 76;
    Object& root = *store.storeObj;
    const float y = frame.headerY;
    button(root, "Back", "BACK", {frame.left + backWidth / 2, y}, {backWidth, headerHeight});

    // Each tab is centred half its width past x, which then moves on by that width and 6 more.
    float x = frame.left + backWidth + 16;
    const auto addTab = [&](const char* name, const char* text, float width, Ref<Object> page) -> Selectable& {
        Selectable& made = tab(root, name, text, {x + width / 2, y}, width);
        made.when = [page] { return page->activeSelf(); };
        x += width + 6;
        return made;
    };
    // The level grid belongs to the maps.
    addTab("TabMap", "MAPS", 76, store.map).when = [&store] {
        // Replaces the condition addTab has just set, so the tab also counts as chosen while the
        // level grid is shown. LevelS is looked up when this runs, as the grid is built after the
        // header.
        return store.map->activeSelf() || LevelS::levelScript->levelObj->activeSelf();
    };
    addTab("Weapon", "WEAPONS", 114, store.weapon);
    addTab("Defense", "DEFENSE", 104, store.defense);
    addTab("Set", "SETTINGS", 110, store.set);

    store.coins = coinBar(root, {frame.right - coinsWidth / 2, y}, "Shop", coinsWidth);
    const float kitsX = frame.right - coinsWidth - StoreFrame::gap - kitsWidth / 2;
    Sprite& kits = panel(root, "Kits", {kitsX, y}, {kitsWidth, headerHeight}, Skin::dark);
    icon(kits, "medical", {-16, 0}, 20, Palette::green);
    store.medical = label(kits, "Count", "", {0, 0}, Type::body.left().within(32));
}

} // namespace

StoreFrame::StoreFrame()
{
    const Vec2 size = glm::min(UiRoot::screenSize() - Vec2{2 * margin, bannerHeight + 2 * gap}, largestFrame);
    // Half a banner low, which keeps the banner's strip free at the top. At the full height of 552
    // the body reaches from 224 above this centre to 216 below it.
    const float centre = -bannerHeight / 2;
    right = size.x / 2;
    left = -right;
    headerY = centre + (size.y - headerHeight) / 2;
    footerY = centre - (size.y - footerHeight) / 2;
    top = headerY - headerHeight / 2 - gap;
    bottom = footerY + footerHeight / 2 + gap;
}

std::pair<float, float> StoreFrame::column(float from, float to, int index, int count)
{
    // One gap is added because a row of columns has one gap fewer than columns. From 0 to 100 with
    // two columns, pitch is 54, so both are 46 wide with middles at 23 and 77.
    const float pitch = (to - from + gap) / float(count);
    return {from + pitch * (float(index) + 0.5f) - gap / 2, pitch - gap};
}

Sprite& mapPicture(Node parent, std::string name, int mapNumber, Vec2 at, Vec2 size)
{
    constexpr Vec2 shape{16, 9};
    Object& window = group(parent, "Window", at);
    window.add<Panel>().clipRange = {0, 0, size};
    // The larger ratio makes the picture cover the window and spill over on one axis. For a window
    // of 160 by 180, zoom is 20 and the picture 320 by 180, losing 80 at each side.
    const float zoom = std::max(size.x / shape.x, size.y / shape.y);
    return sprite(window, std::move(name), "map" + toText(mapNumber), {0, 0}, shape * zoom);
}

void addTitleColumn(Object& menu, MenuEntry play, std::initializer_list<MenuEntry> others)
{
    constexpr float left = 46, width = 250, x = left + width / 2;
    Object& edge = anchor(menu, "Left", Anchor::left);
    sprite(edge, "Shade", "fade", {320, 0}, {640, UiRoot::screenSize().y}, Palette::ink);
    label(edge, "Title", "KRENFALL", {left - 2, 128}, Type::banner.sized(84).left().shadowed());
    rectangle(edge, "Accent", {left + 48, 86}, {96, 5}, Palette::amber);
    primaryButton(edge, play.button, play.text, {x, 12}, {width, 64});
    for (float y = -56; const MenuEntry& entry : others)
        button(edge, entry.button, entry.text, {x, std::exchange(y, y - 58)}, {width, 48});
}

Store& addStore(Object& screens)
{
    const StoreFrame frame;
    Store& store = screens.add<Store>();
    Object& root = hidden(group(screens, "Store"));
    store.storeObj = root;
    dimmer(root, StoreFrame::veil);
    addMapTab(store);
    addWeaponTab(store);
    addDefenseTab(store);
    addSettingsTab(store);
    addHeader(store, frame);
    primaryButton(root, "Play", "PLAY", {frame.right - StoreFrame::playSize.x / 2, frame.footerY},
                  StoreFrame::playSize);
    return store;
}

} // namespace kf::content
