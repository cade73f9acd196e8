/*
 * Builds the missions set under one group: a main menu, a tabbed store, a briefing and an exit
 * dialog. The builders add a screen component to that group, hand it the parts it works with, and
 * bind the buttons to its `OnClick` as their last step. The store's pages come from a table of
 * fill functions that receive the store and write their parts into it. `addMissionsScreens` runs
 * the four builders before it strips the click hubs, since the search finds only what already
 * exists.
 */
#include "content/ui/missions/MissionsScreens.h"

#include "content/ui/match/MatchScreens.h"
#include "content/ui/missions/MissionsLayout.h"
#include "content/ui/store/StoreLayout.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/menu/missions/ExitFps1.h"
#include "game/ui/menu/missions/LevelInfoFps1.h"
#include "game/ui/menu/missions/MenuFps1.h"
#include "game/ui/menu/missions/StoreFps1.h"

namespace kf::content {

using namespace kit;
using namespace page;

namespace {

void addMainMenu(Object& screens)
{
    MenuFps1& menu = screens.add<MenuFps1>();
    Object& root = hidden(group(screens, "MenuFps1"));
    menu.menuFps1 = root;
    addTitleColumn(root, {"PlayBtn", "PLAY"}, {{"ShopBtn", "COINS"}, {"SettingBtn", "SETTINGS"}, {"ExitBtn", "EXIT"}});
    Object& corner = anchor(root, "BottomRight", Anchor::bottomRight);
    withIcon(button(corner, "RateBtn", "RATE", {-206, 42}, {118, 44}), "star");
    withIcon(button(corner, "ShareBtn", "SHARE", {-80, 42}, {118, 44}), "share");
    bindButtons(root, menu, &MenuFps1::OnClick);
}

void addMissionsStore(Object& screens)
{
    struct Tab {
        const char* button;
        const char* title;
        float width;
        void (*fill)(StoreFps1&, Object&);
    };
    // The position in this table is the index into `store.pages` and `store.selectedTab`, and also
    // the order of the tabs from the left. A new page needs its entry at the matching place.
    constexpr Tab tabs[StoreFps1::PageCount] = {{"LevelBtn", "MISSIONS", 108, missions::fillMissionPage},
                                                {"weaponBtn", "WEAPONS", 108, missions::fillArmoryPage},
                                                {"ShopBtn", "COINS", 74, missions::fillCoinPage},
                                                {"rankBtn", "RANKS", 78, missions::fillRankPage},
                                                {"SettingBtn", "SETTINGS", 108, missions::fillOptionsPage}};
    Frame frame;
    StoreFps1& store = screens.add<StoreFps1>();
    Object& root = group(screens, "StoreFps1");
    store.storeFps1 = root;
    dimmer(root, StoreFrame::veil);
    // The header is used up in turn: the back button takes the left end, the coin bar the right
    // end, and the tabs share what is left between them.
    backButton(root, "ExitBtn", frame.header);
    store.coins = coinBar(root, frame.header.cutRight(150).at(), "CoinsBtn");
    for (int i = 0; const auto& [name, title, width, fill] : tabs) {
        store.selectedTab[i] = tab(root, name, title, frame.header.cutLeft(width).at(), width);
        store.pages[i] = group(root, title);
        // The index advances only here, after the tab and the page of this round are stored.
        fill(store, *store.pages[i++]);
    }
    primaryButton(root, "PlayBtn", "PLAY", frame.forward.at(), frame.forward.size());
    // Runs after the pages are filled, so that their buttons are bound too.
    bindButtons(root, store, &StoreFps1::OnClick);
}

void addBriefing(Object& screens)
{
    Sheet sheet(screens, "LevelInfoFps1", "BRIEFING", {440, 280}, &LevelInfoFps1::OnClick);
    sheet.confirm("PlayBtn", "START");
    closeButton(sheet.face, "CloseBtn");
    // `confirm` has already cut the bottom, so the rows share what remains: 126 units high, which
    // gives two rows of 59 with a gap of 8.
    sheet.screen.task = task(sheet.face, "flag", sheet.inside.row(0, 2));
    sheet.screen.task2 = task(sheet.face, "skull", sheet.inside.row(1, 2));
    sheet.bind();
}

void addExitDialog(Object& screens)
{
    Sheet sheet(screens, "ExitFps1", "LEAVE KRENFALL?", {480, 210}, &ExitFps1::OnClick);
    // Cut before the paragraph is placed, which then gets the 62 units left above the buttons.
    const Box band = sheet.inside.cutBottom(52);
    const Vec2 size = band.column(0, 3).size();
    button(sheet.face, "Exit", "EXIT", band.column(0, 3).at(), size);
    button(sheet.face, "Rate", "RATE", band.column(1, 3).at(), size);
    primaryButton(sheet.face, "Close", "STAY", band.column(2, 3).at(), size);
    paragraph(sheet.face, "Your progress is saved.", sheet.inside);
    sheet.bind();
}

} // namespace

void addMissionsScreens(Object& uiRoot)
{
    Object& screens = group(uiRoot, "MissionsScreens");
    addMainMenu(screens);
    addMissionsStore(screens);
    addBriefing(screens);
    addExitDialog(screens);
    // This set sounds its own clicks.
    for (const Ref<BtnClick>& hub : screens.getAllInChildren<BtnClick>())
        hub->destroy();
    // These two work on `uiRoot` and not on the group searched above.
    addProgressScreen(uiRoot);
    moveToast(uiRoot, StoreFrame().toastPlace());
}

} // namespace kf::content
