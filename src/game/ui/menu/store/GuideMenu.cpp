/*
 * Walks the player through the fixed list of hints, one tap at a time. For a tap on a hint's
 * button it credits the price, hides that step, passes the press on to the store and shows the
 * next step. The order in the list is the order of the tutorial, and its last entry ends it by
 * handing the press to the level screen.
 */
#include "game/ui/menu/store/GuideMenu.h"

#include "engine/platform/Text.h"
#include "engine/storage/Prefs.h"
#include "game/core/PlayerR.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/store/LevelS.h"
#include "game/ui/menu/store/Store.h"

#include <algorithm>

namespace kf {

namespace {

constexpr std::string_view finishedKey = "GuidedMenuStr";

// Credits the price just before the press spends it, so the tutorial purchases cost the player
// nothing. The other hints' buttons buy nothing and add no coins.
void payFor(std::string_view button, const Store& store)
{
    if (button == "BuyM")
        profile().addCoins(store.getMedicalPrice());
    else if (button == "Upgrade")
        profile().addCoins(Store::getUpgradePrice());
    else if (button == "BuyClipsButton")
        profile().addCoins(store.getClips5Price());
}

/// Each of the handlers ignores the names of the others.
void pressFor(std::string_view button, Store& store)
{
    store.StoreBtnResponse(button);
    store.DefenseBtnResponse(button);
    store.WeaponBtnResponse(button);
    store.MapBtnResponse(button);
}

} // namespace

GuideMenu::GuideMenu() : Dialog(GameState::GUIDEMENU, [this] { GuideMenuBtnResponse(); }) { }

void GuideMenu::onCreate()
{
    guideMenuScript = this;
    guidedMenu = Prefs::getBool(finishedKey);
}

void GuideMenu::setGuidedMenu(bool finished)
{
    guidedMenu = finished;
    Prefs::saveBool(finishedKey, finished);
}

void GuideMenu::Show(bool show, int guide, int index)
{
    if (show) {
        open();
        curGuide = guide;
    } else {
        close();
    }
    ShowGuide(show, guide, index);
}

void GuideMenu::ShowGuide(bool show, int guide, int index)
{
    Object& step = Parts::find(*root, "guide" + toText(guide));
    // The number picks the child, so guide 2 switches "guide2".
    step.setActive(show);
    for (const Hint& hint : hints) {
        // Both pointers of a step hang under the same child, so the index keeps the other one
        // untouched: (2, 0) switches BuyM and (2, 1) switches Upgrade.
        if (hint.guide == guide && hint.index == index && hint.hasPointer())
            Parts::show(step, hint.button, show);
    }
}

void GuideMenu::GuideMenuBtnResponse()
{
    // The hint is found by its button alone, so button names must stay unique in the list. Names
    // outside it are ignored.
    const Hint* done = std::ranges::find(hints, std::string_view(BtnClick::btnname), &Hint::button);
    if (done == std::end(hints))
        return;
    const Hint* next = done + 1;
    if (next == std::end(hints))
        return finish(*done);
    // The coins must arrive before pressFor() makes the purchase. After BuyM at (2, 0), step 2 is
    // hidden and shown again with the pointer at Upgrade, (2, 1).
    payFor(done->button, *Store::storeScript);
    ShowGuide(false, done->guide, done->index);
    pressFor(done->button, *Store::storeScript);
    Show(true, next->guide, next->index);
}

void GuideMenu::finish(const Hint& last)
{
    // Saved before the press below leaves for the match, so the tutorial is not offered again.
    setGuidedMenu(true);
    Show(false, last.guide, last.index);
    LevelS::levelScript->LevelBtnResponse(last.button);
}

} // namespace kf
