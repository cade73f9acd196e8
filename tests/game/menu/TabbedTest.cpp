/*
 * Walks the tabbed screen set, from its frame of tabs over the loadout overview, the map picker
 * and the zombie level grid to the match, and back again. Each test starts on the frame with ads
 * off and the gift closed, since the gift can open by itself whenever the frame appears. Several
 * buttons share one name, such as BeginButtom, so what a tap does depends on the page in front,
 * and a name with # and a number picks one of several in view. Coins, guns and the selected level
 * sit in global managers, which tests change directly to see which parts of a page follow.
 */
#include "MenuSetTest.h"
#include "desktop/KeysAndMouse.h"
#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "game/core/GameManagerR.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/enemies/modes/ZombieQModeManager.h"
#include "game/services/kit/GameImp.h"
#include "game/ui/framework/Selectable.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/tabbed/GiftUI.h"
#include "game/ui/menu/tabbed/NewPGiftUI.h"
#include "game/ui/menu/tabbed/pages/EquipUI.h"
#include "game/ui/menu/tabbed/pages/WeaponUI.h"
#include "game/ui/menu/tabbed/road/LevelUI.h"
#include "game/ui/menu/tabbed/road/MapTween.h"
#include "game/ui/menu/tabbed/road/MapUI.h"
#include "game/ui/menu/tabbed/road/RecommandEquiped.h"
#include "game/ui/menu/tabbed/upgrade/UpgradeTjUI.h"
#include "game/ui/menu/tabbed/upgrade/UpgradeUI.h"

namespace kf {

namespace {

class Tabbed : public MenuSetTest {
protected:
    void SetUp() override
    {
        launch({"--menu", "tabbed", "--ads", "off"});
        declineGift();
    }

    void declineGift()
    {
        // The gift does not appear each time, so it is closed just when it is there. Left open, it
        // would cover the buttons the next step needs.
        if (GameR::gameState == GameState::GIFT)
            tap("Close");
    }

    void chooseMode(std::string_view button)
    {
        // The mode button selects, and BeginButtom then leads from the mode page back to the
        // frame.
        tapAll({"SwitchMode", button, "BeginButtom"});
        declineGift();
    }

    /// From a tab of the frame.
    void chooseMap(std::string_view button)
    {
        // The first press opens the loadout overview, the second the map picker.
        tapAll({"BeginButtom", "BeginButtom"});
        // The picker wipes its picture in when it opens and ignores map buttons until that is
        // done.
        seconds(1.5f);
        tap(button);
    }

    void returnToFrame()
    {
        leaveMatch();
        declineGift();
        EXPECT_EQ(GameR::gameState, GameState::WEAPON);
        EXPECT_TRUE(reachable("0Weapon"));
    }
};

TEST_F(Tabbed, LeadsIntoEachModeAndBack)
{
    chooseMode("competivebtn");
    chooseMap("2Map");
    // OK answers the advice to buy or upgrade that comes up before the match. It goes on to the
    // match without buying.
    tapAll({"BeginButtom", "OK"});
    expectMatch("map2", GameMode::CompetitiveMode);
    returnToFrame();

    chooseMode("zombiebtn");
    chooseMap("3Map");
    // The zombie mode has more stops: the level grid, the level's task, and then Start, which
    // brings up the advice.
    tapAll({"BeginButtom", "BeginButtom", "Start"});
    EXPECT_TRUE(reachable("UpgradeHold"));
    tap("OK");
    expectMatch("map3", GameMode::ZombieMode);
    returnToFrame();

    // With both recommended guns owned there is nothing to advise.
    tapAll({"LiBao", "Get"});
    chooseMode("elitebtn");
    chooseMap("1Map");
    tap("BeginButtom");
    expectMatch("map1", GameMode::EliteMode);
    returnToFrame();
}

TEST_F(Tabbed, AWonZombieLevelOpensTheNextAndALostOneCanBePlayedAgain)
{
    chooseMode("zombiebtn");
    // Level 1 is won, level 2 is lost and then won. The loss must keep the selection at 2, and the
    // last win opens level 3.
    for (const auto& [level, win] : {std::pair{1, true}, {2, false}, {2, true}}) {
        chooseMap("3Map");
        tapAll({"BeginButtom", "BeginButtom", "Start", "OK"});
        expectMatch("map3", GameMode::ZombieMode);
        EXPECT_EQ(ZombieQModeManager::curSelectLevel, level);
        leaveByResultScreen(win);
        declineGift();
    }
    tap("3Nature");
    EXPECT_TRUE(shows("LV:3"));
}

TEST_F(Tabbed, ARewardOverAnyDialogPaysAndLeavesTheWayOpen)
{
    chooseMode("zombiebtn");
    GameImp::fr = RewardItem::FreeCoins;
    int coins = profile().getCoins();
    // A walk through the dialogs of this set. After each tap a reward arrives over whatever is
    // open, and its OK must bring back the same state with 2000 coins more.
    for (const char* button : {"LiBao", "Close", "3Nature", "UpgradeBtn", "OK", "Set", "OK", "CoinsBtn", "Close",
                               "Close", "BeginButtom", "BeginButtom", "BeginButtom", "BeginButtom", "Start"}) {
        SCOPED_TRACE(button);
        tap(button);
        const GameState before = GameR::gameState;
        game->message("ReceiveFromAndroid", "Reward");
        tap("OK");
        EXPECT_EQ(GameR::gameState, before);
        expectCoins(coins += 2000);
    }
    // This OK starts the load, and the reward comes right behind it. No dialog is left open by it,
    // so the match has to start and be playable.
    game->tap("OK");
    game->message("ReceiveFromAndroid", "Reward");
    expectMatch("map1", GameMode::ZombieMode);
    EXPECT_TRUE(GameR::playing());
}

TEST_F(Tabbed, FiltersAndSlotsOpenTheirGunsAndProps)
{
    // The first gun each filter has to show. The last two filters go by the slot a gun is carried
    // in, so AWP and M16 come up twice.
    const std::pair<const char*, const char*> firstGuns[] = {
        {"1HeavyWeapon", "AK47"}, {"4Snipe", "AWP"}, {"2Pace", "M16"}, {"6MainGun", "AWP"}, {"7SubGun", "M16"}};
    WeaponUI& weapons = *WeaponUI::weaponUIScript;
    for (const auto& [filter, first] : firstGuns) {
        tapAll({"Weapon1", filter});
        EXPECT_EQ(weapons.wpName->text, first) << filter;
    }
    const int coins = profile().getCoins();
    // With an empty list there is no gun to upgrade or to buy clips for, so both buttons must cost
    // nothing, even though the last gun is still on show.
    tapAll({"3Scatter", "Upgrade", "ClipSprite"});
    expectCoins(coins);
    EXPECT_TRUE(weapons.wpInsArray.all().empty()) << "no shotgun in the catalog";
    EXPECT_TRUE(weapons.wpTypeSprites[int(QWPType::SHOTGUN)]->selected());
    EXPECT_EQ(weapons.wpName->text, "M16") << "the last gun stays shown";

    tapAll({"1Equip", "5MainWeapon", "ClipSprite"});
    EXPECT_TRUE(shows("Weapons Not Yet Unlocked Can't Buy Bullets"));
    // Add5 leads to the armor list, where the third buy button belongs to armor index 2. The piece
    // is equipped as soon as it is bought.
    tapAll({"BeginButtom", "Add5", "ButtonBuy#3"});
    EXPECT_EQ(GameR::propManager->getArmor(2).count, 1);
    EXPECT_TRUE(shows("Equiped"));
}

TEST_F(Tabbed, WithoutAModeItPlaysTheCarriedSniperLevelOrTheMapsSavedOneAndLoadsOnce)
{
    // Index 1 is map2, so its saved level is 4.
    GameR::modeManager->setSniperModeLevel(1, 4);
    chooseMap("2Map");
    tap("BeginButtom");
    game->tap("OK");
    const auto load = GameR::async;
    // Closes the advice a second time after OK has already started the load. The load must stay
    // the same one, not begin again.
    UpgradeTjUI::upgradeTjUIScript->CloseUT();
    EXPECT_EQ(GameR::async, load);
    expectMatch("map2", GameMode::SniperMode);
    EXPECT_EQ(GangsterManagerS::curSelectLevel, 4) << "no level chosen yet";

    // As an earlier match on another map leaves it.
    GangsterManagerS::curSelectLevel = 9;
    returnToFrame();
    chooseMap("2Map");
    tapAll({"BeginButtom", "OK"});
    expectMatch("map2", GameMode::SniperMode);
    // A level already selected wins over the 4 saved for this map.
    EXPECT_EQ(GangsterManagerS::curSelectLevel, 9);
    EXPECT_TRUE(shows("L9"));
}

TEST_F(Tabbed, OnlyReachedZombieLevelsOpenAndEveryStepLeadsBack)
{
    GameR::modeManager->SetZombieModeLevel(9);
    chooseMode("zombiebtn");
    chooseMap("2Map");
    // The number counts the cards in view. Unscrolled, the third is level 3.
    tapAll({"BeginButtom", "LevelSprite#3"});
    EXPECT_EQ(ZombieQModeManager::curSelectLevel, 3) << "the grid opens at its first card";
    tap("Close");
    // Scrolls far past the end, which brings levels 8, 9 and 10 into view. The third card is now
    // level 10, one above the reached 9, and the first is level 8.
    LevelUI::levelUIScript->sv->scrollBy(-10000);
    tap("LevelSprite#3");
    EXPECT_EQ(GameR::gameState, GameState::LEVEL) << "level 10 is locked";
    tap("LevelSprite#1");
    EXPECT_EQ(ZombieQModeManager::curSelectLevel, 8);
    EXPECT_TRUE(shows("Kill Ultimate Bosses:1"));
    tapAll({"Close", "BackSprite", "BeginButtom", "LevelSprite#2"});
    EXPECT_EQ(ZombieQModeManager::curSelectLevel, 9) << "the grid opens scrolled where it was left";
    // One button for each page on the way: the task, the grid, the map picker, the overview and
    // the frame, down to the mode page.
    tapAll({"Close", "BackSprite", "BackBtn", "BackBottom", "BackButton"});
    EXPECT_EQ(GameR::gameState, GameState::MODE);
}

TEST_F(Tabbed, SwitchingModeHidesOnlyTheWeaponsTabTheOverviewAndTheMaps)
{
    // The level grid belongs to the zombie mode. In other modes the third BeginButtom would go
    // toward a match, and the last case would not reach its page.
    GameR::modeManager->setCurMode(GameMode::ZombieMode);
    // The road is the list of taps from the frame to the page, and hidden tells whether the mode
    // page switches that page off or just lies over it.
    const struct {
        std::vector<std::string_view> road;
        Object& page;
        bool hidden;
    } cases[] = {
        {{"0Weapon"}, *WeaponUI::weaponUIScript->weaponObj, true},
        {{"1Equip"}, *EquipUI::equipUIScript->equipObj, false},
        {{"BeginButtom"}, *RecommandEquiped::recommandEquipedScript->recommandEquipedObj, true},
        {{"BeginButtom", "BeginButtom"}, *MapUI::mapScript->mapUI, true},
        {{"BeginButtom", "BeginButtom", "BeginButtom"}, *LevelUI::levelUIScript->levelUI, false},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.road.back());
        for (const std::string_view button : step.road)
            tap(button);
        seconds(1.5f);
        ASSERT_TRUE(step.page.active());
        tap("SwitchMode");
        EXPECT_EQ(GameR::gameState, GameState::MODE);
        EXPECT_EQ(step.page.active(), !step.hidden);
        // Back to the frame, where the next road begins.
        tap("BeginButtom");
        declineGift();
    }
}

TEST_F(Tabbed, ALockedMapIsShownButNotChosen)
{
    GameR::mapManager->GetMapByIndex(2).setActive(false);
    chooseMap("3Map");
    tap("2Map");
    EXPECT_EQ(GameR::mapManager->curMapIndex, 1) << "the second tap came during the wipe";
    // The unlock applies to the map on show, index 2, although the chosen map is still index 1.
    tap("UnlockMapOne");
    EXPECT_EQ(GameR::mapManager->curUnlockMap->index, 2);
}

TEST_F(Tabbed, AMapPickerShownAgainDuringAChangeWipesWithTwoChains)
{
    MapUI& picker = *MapUI::mapScript;
    picker.map->spriteName = "old";
    picker.ShowMap(true);
    picker.ShowMap(true);
    // Alone, a chain takes fourteen steps of 0.05 s to wipe the old picture out.
    seconds(0.45f);
    // Two chains take the fourteen steps between them, so the picture changes after about 0.35 s
    // instead of 0.7 s. At 0.45 s the new name is therefore already there.
    EXPECT_EQ(picker.map->spriteName, "map" + toText(MapUI::mapIndex));
    seconds(1);
    EXPECT_EQ(picker.map->fillAmount(), 1);
}

TEST_F(Tabbed, ACoinRefreshRedrawsTheLoadoutButKeepsItsRecommendedGun)
{
    tap("BeginButtom");
    RecommandEquiped& overview = *RecommandEquiped::recommandEquipedScript;
    ASSERT_EQ(overview.rWpIndex, int(GUNS::AK47));
    // The recommended gun becomes owned behind the overview's back. The kit count of 7 proves that
    // the refresh did redraw the page, while the gun on offer stays put.
    gun(GUNS::AK47).setActive(true);
    GameR::propManager->getMedical().setCount(7);
    setCoins(50);
    EXPECT_EQ(overview.rWpIndex, int(GUNS::AK47));
    EXPECT_EQ(overview.recommandGunName->text, gun(GUNS::AK47).name);
    EXPECT_EQ(Parts::find(*overview.props[0], "Num").get<Label>()->text, "7");

    // Showing the page anew picks the recommendation again, and the owned AK47 gives way to the
    // AWP.
    overview.ShowRecommandEquiped(true);
    EXPECT_EQ(overview.rWpIndex, int(GUNS::AWP));
}

TEST_F(Tabbed, TheWeaponsPageChangesNothingForAPositionThatNamesNoGun)
{
    tap("0Weapon");
    WeaponUI& page = *WeaponUI::weaponUIScript;
    const std::vector<Ref<Object>>& entries = page.wpInsArray.all();
    ASSERT_TRUE(entries.front()->get<Selectable>()->selected());
    const std::string name = page.wpName->text;
    // One past the last entry. The AWP is unlocked at the same time, so its lock icon would vanish
    // if the refresh redrew the list.
    page.curSelectedGun = int(entries.size());
    gun(GUNS::AWP).setActive(true);
    setCoins(50);
    EXPECT_TRUE(entries.front()->get<Selectable>()->selected());
    EXPECT_TRUE(Parts::find(*entries[int(GUNS::AWP)], "Lock").activeSelf());
    EXPECT_EQ(page.wpName->text, name);
}

TEST_F(Tabbed, SellsAGunItsUpgradesAndClips)
{
    // 6000 for the gun leaves 6777, five upgrades take another 6000, and of the remaining 777 four
    // clips at 180 leave 57.
    setCoins(12'777);
    tapAll({"BeginButtom", "UnlockGold"});
    EXPECT_EQ(profile().curSelectedSubGun, GUNS::AK47);
    expectCoins(6777);

    // The free M16 offers its upgrade like any gun, and the shop refuses its price of 0 without a word.
    tap("Replace2");
    ASSERT_TRUE(reachable("Upgrade"));
    tap("Upgrade");
    EXPECT_EQ(gun(GUNS::M16).LV, 0);
    EXPECT_EQ(GameR::gameState, GameState::WEAPON);
    expectCoins(6777);
    tap("Equip");
    EXPECT_EQ(profile().curSelectedSubGun, GUNS::M16);
    tap("Weapon1");
    // Five presses reach the highest level, and the sixth meets the limit and must not be charged.
    for (int press = 0; press < 6; ++press)
        tap("Upgrade");
    EXPECT_EQ(gun(GUNS::AK47).LV, 5);
    EXPECT_TRUE(shows("LV Maxed, Can't Upgrade"));
    expectCoins(777);

    tap("ClipSprite");
    // The button would sell five clips, but 777 coins cover four.
    EXPECT_EQ(gun(GUNS::AK47).clips, 5 + 4);
    expectCoins(57);
    // 57 coins do not cover a single clip, which brings up the dialog for missing coins.
    tap("ClipSprite");
    EXPECT_EQ(GameR::gameState, GameState::NOCOINS);
    tap("Close");
    EXPECT_EQ(GameR::gameState, GameState::WEAPON);
}

TEST_F(Tabbed, SellsPropsAndBundlesWithTheClipsToThrowTheirGrenades)
{
    PropManagerR& props = *GameR::propManager;
    setCoins(5777);
    tapAll({"1Equip", "3Item2", "ButtonBuy#2"});
    EXPECT_EQ(props.getCurSelectedGrenades().index, 1);
    EXPECT_EQ(props.getCurSelectedGrenadesCount(), 1);
    // A grenade is thrown from the clips of the BOMB weapon, so a purchase has to raise both
    // counts. The bundle below does the same with five.
    EXPECT_EQ(gun(GUNS::BOMB).clips, 2 + 1);
    tap("ButtonEquip#1");
    EXPECT_EQ(props.getCurSelectedGrenades().index, 0);
    tapAll({"2Item1", "ButtonBuy"});
    expectCoins(5777 - 300 - 250);

    tapAll({"2Shop", "buy4"});
    // The bundle costs 5000 of the 5227 coins left. The second press is refused and must not hand
    // out any part of it.
    expectCoins(227);
    EXPECT_EQ(props.getGrenade(0).count, 3 + 5);
    EXPECT_EQ(gun(GUNS::BOMB).clips, 3 + 5);
    EXPECT_EQ(props.getArmor(0).count, 2);
    EXPECT_EQ(props.getMedical().count, 2 + 1 + 5);
    tap("buy4");
    EXPECT_EQ(props.getArmor(0).count, 2);
}

TEST_F(Tabbed, SeventeenPaymentsBuyADefenseLevelAndTheLastCoinsAreNeverTaken)
{
    constexpr int firstPayment = 61, secondPayment = 67;
    setCoins(17 * firstPayment + secondPayment);
    tapAll({"3Nature", "UpgradeBtn"});
    // Eight payments of 0.06 each fill the bar to 0.48. Seventeen are needed to pass 1, and the
    // price of a payment then rises from 61 to 67.
    game->hold("UpgradeHold", 8);
    tapAll({"OK", "UpgradeBtn"});
    EXPECT_NEAR(profile().levelUpgrade, 0.48f, 0.001f);
    game->hold("UpgradeHold", 60);
    EXPECT_EQ(profile().level, 1);
    EXPECT_TRUE(shows("Not Enough Coins."));
    // The coins left equal the new price exactly and are still kept: a payment needs more than its
    // price.
    expectCoins(secondPayment);
}

TEST_F(Tabbed, PaymentsIntoTheBarSurviveTheGameEndingBeforeOK)
{
    constexpr int payment = 61;
    setCoins(1000);
    tapAll({"3Nature", "UpgradeBtn"});
    // Eight payments are made, and the game is launched again without OK ever closing the page.
    // Coins and bar must both have been saved during the hold, leaving 1000 - 488 = 512 coins.
    game->hold("UpgradeHold", 8);

    launch({"--menu", "tabbed", "--ads", "off"});
    declineGift();
    expectCoins(1000 - 8 * payment);
    EXPECT_NEAR(profile().levelUpgrade, 0.48f, 0.001f);
    tapAll({"3Nature", "UpgradeBtn"});
    EXPECT_NEAR(UpgradeUI::upgradeUIScript->defenseSlider->value(), 0.48f, 0.001f);
}

TEST_F(Tabbed, EachGiftIsTakenOnce)
{
    tapAll({"LiBao", "Get"});
    // The grant runs a second time, as a repeated answer would make it. It must pay nothing more:
    // 3000 + 20,000 in all.
    GiftUI::giftUIScript->getGiftRet3();
    expectCoins(23'000);
    EXPECT_EQ(profile().curSelectedSubGun, GUNS::AK47);
    EXPECT_EQ(profile().curSelectedGun, GUNS::AWP);

    // Closing the coins page brings up the gift for new players, so Get here takes that one, for
    // 5000 coins and 20 grenades.
    tapAll({"CoinsBtn", "Close", "Get"});
    NewPGiftUI::newpGiftUIScript->getNewPGiftRet();
    expectCoins(28'000);
    EXPECT_EQ(gun(GUNS::BOMB).clips, 2 + 20);
    EXPECT_FALSE(reachable("LiBao") || reachable("NewPLiBao"));
    // With both gifts taken, closing the same page leads back to the tab.
    tapAll({"CoinsBtn", "Close"});
    EXPECT_EQ(GameR::gameState, GameState::WEAPON);
}

TEST_F(Tabbed, TheNewPlayerGrantHidesItsButtonBeforeTheNextFrame)
{
    const Object& button = *NewPGiftUI::newpGiftUIScript->libaoObj;
    ASSERT_TRUE(button.activeSelf());
    NewPGiftUI::newpGiftUIScript->getNewPGiftRet();
    // No frame runs between the grant and this check, so the grant itself has to hide the button
    // and cannot leave it to a later update.
    EXPECT_FALSE(button.activeSelf());
}

TEST_F(Tabbed, AMatchOffersTheGunAndTheGiftByButtonOrKey)
{
    enterMatch(GameMode::CompetitiveMode);
    desktop::KeysAndMouse controls(game->host);
    // Each key opens its dialog and is let go before the dialog is closed. The buttons for the
    // same two dialogs follow below.
    for (const auto& [key, state, back] :
         {std::tuple{Key::U, GameState::WPTJ, "OK"}, {Key::N, GameState::NEWPGIFT, "Close"}}) {
        seconds(0.3f);
        controls.update();
        controls.key(key, true);
        frames(3);
        controls.letGo();
        EXPECT_EQ(GameR::gameState, state);
        tap(back);
    }

    tapAll({"RecommandWP", "Unlock", "Close"});
    EXPECT_EQ(GameR::gameState, GameState::WPTJ) << "3000 coins do not pay for it";
    tapAll({"OK", "NewGift", "Get"});
    EXPECT_EQ(profile().curSelectedGun, GUNS::AWP);
    // The gift raised the coins to 8000, so the gun that was refused before can now be paid for
    // and 2000 remain.
    tapAll({"RecommandWP", "Unlock"});
    EXPECT_EQ(profile().curSelectedGun, GUNS::AK47);
    EXPECT_EQ(profile().getCoins(), 3000 + 5000 - 6000);
    EXPECT_TRUE(GameR::playing());

    // Both stay, but an owned gun is not sold again and a taken gift does not open.
    tapAll({"RecommandWP", "Unlock"});
    EXPECT_EQ(GameR::gameState, GameState::WPTJ);
    EXPECT_EQ(profile().getCoins(), 3000 + 5000 - 6000);
    tapAll({"OK", "NewGift"});
    EXPECT_TRUE(GameR::playing());
}

TEST_F(Tabbed, SmallPanelsReturnToTheirTabAndLeaveAnUntouchedSliderAlone)
{
    GameR::sensitivityValue = 1.5f;
    // The settings are opened and closed with just the sound button pressed. OK must not write the
    // slider's position back, which would alter 1.5.
    tapAll({"2Shop", "KeFu", "OK", "Exchange", "OK", "Set", "MOn", "OK"});
    EXPECT_EQ(GameR::gameState, GameState::SHOP2);
    EXPECT_FALSE(GameR::bSound);
    EXPECT_EQ(GameR::sensitivityValue, 1.5f);
    tapAll({"Set", "Sensitivity", "OK"});
    EXPECT_NEAR(GameR::sensitivityValue, 0.51f, 0.01f);
}

TEST_F(Tabbed, ShopCallbacksRedrawAndMoveOn)
{
    gun(GUNS::AK47).setActive(true);
    WeaponUI::weaponUIScript->UnlockWeaponSuccess();
    tapAll({"Weapon2", "Equip"});
    UpgradeUI::upgradeUIScript->ClickOut();

    UpgradeTjUI& advice = *UpgradeTjUI::upgradeTjUIScript;
    advice.ShowUpgradeTj(true);
    gun(GUNS::AWP).setActive(true);
    // The gun is already owned when the callback runs, so it has to equip it, report it and return
    // to the tab instead of loading a match.
    advice.UnlockWeaponCallback();
    seconds(0.3f);
    EXPECT_TRUE(shows("Successfully Unlock AWP,,And Equiped"));
    EXPECT_EQ(GameR::gameState, GameState::WEAPON) << "it was not opened on the way to a match";
}

TEST_F(Tabbed, AMapPictureFinishesOneChangeBeforeItTakesAnother)
{
    Object& picture = Object::create("Picture");
    MapTween& tween = picture.add<MapTween>();
    tween.map = picture.add<Sprite>();
    tween.MapChange3();
    frames(5);
    EXPECT_LT(tween.map->fillAmount(), 1);
    // Asked for while the first change is still running, so it is dropped and the picture ends as
    // map3.
    tween.MapChange4();
    seconds(1);
    EXPECT_EQ(tween.map->spriteName, "map3");
    EXPECT_EQ(tween.map->fillAmount(), 1);

    // The remaining changes run one after the other, each with a second to finish so that the next
    // one is accepted.
    for (const auto& [change, name] :
         {std::pair{&MapTween::MapChange1, "map1"}, {&MapTween::MapChange2, "map2"}, {&MapTween::MapChange5, "map5"}}) {
        (tween.*change)();
        seconds(1);
        EXPECT_EQ(tween.map->spriteName, name);
    }
}

} // namespace

} // namespace kf
