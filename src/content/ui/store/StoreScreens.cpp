/*
 * Builds the main menu, the exit dialog and the loading screens, and puts them together with the
 * store and its dialogs under one group. Each helper adds a component to that group and fills its
 * fields with the objects it has to reach. addStoreScreens sets the order: the store comes before
 * whatever takes it as an argument, and the tutorial follows the buttons it points at.
 */
#include "content/ui/store/StoreScreens.h"

#include "content/ui/store/StoreLayout.h"
#include "game/core/loading/Loading.h"
#include "game/core/loading/LoadingToPlay.h"
#include "game/ui/menu/store/Exit.h"
#include "game/ui/menu/store/MatchPreview.h"
#include "game/ui/menu/store/Menu.h"

namespace kf::content {

using namespace kit;

namespace {

Exit& addExitDialog(Object& screens)
{
    const auto [root, sheet] = dialog(screens, "ExitDlg", "LEAVE KRENFALL?", {440, 210});
    Exit& exit = screens.add<Exit>();
    exit.root = root;
    exit.exitLabel = label(sheet, "Farewell", "See you soon.", {0, -20}, Type::heading).object();
    exit.exitObj2 = group(sheet, "Choices");
    label(exit.exitObj2, "Text", "Your progress is saved.", {0, 16}, Type::caption.sized(16));
    exit.exit = button(exit.exitObj2, "Exit", "EXIT", {-102, -56}, {192, 52}).object();
    exit.rate = primaryButton(exit.exitObj2, "Rate", "STAY", {102, -56}, {192, 52}).object();
    // Moved under the choices so that it goes away with them. The farewell stays outside, so
    // either can be shown without the other.
    closeButton(sheet, "Close").object().setParent(exit.exitObj2);
    return exit;
}

void addServiceButtons(Object& menu)
{
    constexpr std::pair<const char*, const char*> links[] = {
        {"Private", "PRIVACY"}, {"More", "MORE"}, {"Share", "SHARE"}, {"Rate", "RATE"}};
    Object& top = anchor(menu, "TopRight", Anchor::topRight);
    withIcon(button(top, "GetFreeCoins", "FREE COINS", {-104, -bannerHeight - 38}, {168, 48}), "video");
    withIcon(button(top, "Game1", "FEATURED", {-104, -bannerHeight - 92}, {168, 44}), "play");
    Object& bottom = anchor(menu, "BottomRight", Anchor::bottomRight);
    // The row grows leftwards from the corner, so the first link is the rightmost. Buttons 92 wide
    // at steps of 98 leave 6 between them, and the first ends 20 from the edge, in line with the
    // buttons at the top.
    float x = -66;
    for (const auto& [name, text] : links) {
        button(bottom, name, text, {x, 42}, {92, 44}).object().getInChildren<Label>()->fontSize = 17;
        x -= 98;
    }
}

void addMainMenu(Object& screens)
{
    Menu& menu = screens.add<Menu>();
    menu.menuObj = hidden(group(screens, "Menu"));
    addTitleColumn(*menu.menuObj, {"Play", "PLAY"}, {{"MoreGun", "MORE GUNS"}, {"Set", "SETTINGS"}, {"Exit", "EXIT"}});
    addServiceButtons(*menu.menuObj);
    menu.exitObj = addExitDialog(screens).root;
}

/// Above the word and the bar of a loading screen, which move down to make room.
void addMatchPreview(Object& cover)
{
    constexpr float drop = 160;
    // These names must match the children that loadingBar gives its cover, since the result of
    // find is used directly.
    for (const char* part : {"Label", "Track", "Foreground"})
        cover.find(part)->setLocalPosition(cover.find(part)->localPosition() - Vec3{0, drop, 0});
    // The card reaches from 186 down to -94. Its picture, 384 by 216, keeps 8 free at the top and
    // sides and leaves a strip of 56 below, where the name and level share a line.
    Sprite& card = panel(cover, "Card", {0, 46}, {400, 280});
    MatchPreview& preview = cover.add<MatchPreview>();
    preview.picture = sprite(card, "Picture", "", {0, 24}, {384, 216});
    preview.mapName = label(card, "Name", "", {-184, -112}, Type::title.sized(30).left());
    preview.level = label(card, "Level", "", {184, -112}, Type::heading.right().tinted(Palette::amber));
}

void addLoadingScreens(Object& screens)
{
    screens.add<Loading>().loadObj = loadingBar(screens, "Cover").object();
    LoadingToPlay& toPlay = screens.add<LoadingToPlay>();
    toPlay.slider = loadingBar(screens, "LoadingToPlay");
    toPlay.go = toPlay.slider->object();
    addMatchPreview(*toPlay.go);
    // One step above the toasts, so a message can't cover this screen.
    raise(toPlay.go, Depth::toast + 1);
}

} // namespace

void addStoreScreens(Object& uiRoot)
{
    Object& screens = group(uiRoot, "StoreScreens");
    addMainMenu(screens);
    Store& store = addStore(screens);
    addLevelGrid(store);
    addLoadout(store);
    addMapDialog(screens);
    addMenuTutorial(store);
    addLoadingScreens(screens);
    // The toast belongs to the whole UI rather than to the store's group, so its place is set
    // through uiRoot.
    moveToast(uiRoot, StoreFrame().toastPlace());
}

} // namespace kf::content
