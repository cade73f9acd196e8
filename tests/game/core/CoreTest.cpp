/*
 * Checks the rules of profile, catalogs, maps, modes and level tables against worked figures.
 * Stored settings take part in the start, so a test that needs earlier progress writes it with
 * saved() before launch(). Later writes are checked in the store by key, or by building a second
 * PlayerR or manager that reads them back. Several tests set mode, map or match count directly,
 * because the tables read that shared state besides their arguments.
 */
#include "engine/assets/Files.h"
#include "engine/platform/Text.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameManagerR.h"
#include "game/core/Tags.h"
#include "game/core/campaign/Numerical.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/loading/Loading.h"
#include "game/core/loading/SceneHelpers.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/player/controls/ArmR.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace kf {

namespace {

class Core : public GameTest {
protected:
    /// Leaves what `write` sets in the store, as an earlier run would have.
    void saved(const std::function<void()>& write)
    {
        // The store must be closed again before launch(), which reads the same folder. A failed
        // open leaves this helper but not the test that called it.
        ASSERT_TRUE(Prefs::open(data.path + "/files"));
        write();
        Prefs::close();
    }
};

TEST_F(Core, AFreshInstallStartsWithCoinsAndTwoGuns)
{
    launch();
    EXPECT_EQ(profile().getCoins(), 3000);
    EXPECT_EQ(profile().curSelectedMainGun, GUNS::deagle);
    EXPECT_EQ(profile().curSelectedSubGun, GUNS::M16);
    EXPECT_EQ(GameR::sensitivityValue, 0.5f);
    // The two starting guns are let off the price, but any other gun must have both a price and an
    // ad count above zero.
    for (int i = 0; i < gunCount; ++i) {
        const WeaponR& gun = GameR::weaponManager->weapon(GUNS(i));
        EXPECT_EQ(gun.active, GUNS(i) == GUNS::M16 || GUNS(i) == GUNS::deagle) << gun.name;
        EXPECT_TRUE(gun.clips > 0 && (gun.active || (gun.price > 0 && gun.watchAds > 0))) << gun.name;
    }
    EXPECT_FALSE(GameR::weaponManager->GetWeapon(GUNS::NULL_) || GameR::weaponManager->GetWeapon(GUNS(-1)));
}

TEST_F(Core, WhatIsSavedWinsOverTheCatalogUnlessItNamesNothing)
{
    saved([] {
        // Zero is a saved value like any other and must not be taken for a missing one, which
        // would bring back the catalog's clips.
        Prefs::setInt("W.clipsM16", 0);
        Prefs::setInt("W.LVM16", 5);
        Prefs::setInt("P.level", 50);
        Prefs::setInt("ZombieModeLevel", 9);
        Prefs::setBool("M.activemap3t", false);
        Prefs::setInt("P.curSelectedGun", 13);
        Prefs::setInt("P.curSelectedMainGun", -4);
        Prefs::setInt("P.curSelectedArmor", 3);
    });
    launch();
    const WeaponR& rifle = GameR::weaponManager->weapon(GUNS::M16);
    EXPECT_EQ(rifle.clips, 0);
    EXPECT_EQ(rifle.attackPower(), 2 * rifle.initAttackPower);
    EXPECT_EQ(profile().defensePower(), 0.5f);
    EXPECT_EQ(int(GameR::modeManager->zombieModeLevel), 9);
    EXPECT_TRUE(GameR::mapManager->GetMapByIndex(4).Active());
    EXPECT_EQ(profile().curSelectedGun, GUNS::deagle);
    EXPECT_EQ(profile().curSelectedMainGun, GUNS::deagle);
    EXPECT_EQ(GameR::propManager->getCurSelectedArmor().index, 0);
}

TEST_F(Core, ATrialThatARunDidNotEndGivesNoGunAway)
{
    saved([] {
        // Just the selection is stored here, without any sign that the guns are owned, so the
        // start must put the two default guns back.
        Prefs::setInt("P.curSelectedMainGun", int(GUNS::AS50));
        Prefs::setInt("P.curSelectedSubGun", int(GUNS::Gatling));
    });
    launch();
    EXPECT_EQ(profile().curSelectedMainGun, GUNS::deagle);
    EXPECT_EQ(profile().curSelectedSubGun, GUNS::M16);
}

TEST_F(Core, CoinMessagesSaturateAndIgnoreWhatIsNoNumber)
{
    launch();
    for (const char* text : {"", "lots", "1.5", "12x", "2147483648"})
        game->message("AddCoins", text);
    EXPECT_EQ(profile().getCoins(), 3000);

    game->message("AddCoins", "500");
    seconds(0.5f);
    EXPECT_TRUE(shows("Got 500 Coins."));
    enterMatch();
    // The profile already holds coins, so this sum would pass INT32_MAX; it must stop there
    // instead of wrapping to a negative balance.
    game->message("AddCoins", "2147483647");
    EXPECT_EQ(Prefs::getInt("P.coins"), INT32_MAX);
}

TEST_F(Core, ABadCatalogIsRefusedWithItsNameAndFault)
{
    // The real catalogs have to be read first, since the next lines point Assets at an empty
    // folder.
    const std::string weapons = Assets::text("Weapons.xml"), props = Assets::text("props.xml");
    const TempFolder folder;
    Assets::setFolder(folder.path);
    // Builds the manager that reads the file and returns its error. An empty text writes no file,
    // and a catalog that loads gives "accepted", which holds neither the file's name nor the fault
    // and so fails the check.
    const auto refusal = [&](const std::string& file, const std::string& text) -> std::string {
        EXPECT_TRUE(text.empty() || Files::write(Assets::path(file), Bytes(text.begin(), text.end())));
        try {
            file == "props.xml" ? void(PropManagerR()) : void(WeaponManagerR());
        } catch (const AssetError& error) {
            return error.what();
        }
        return "accepted";
    };
    // The missing file has to be the first Weapons.xml case, because the later ones leave a file
    // behind in the folder.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"Weapons.xml", "", "missing"},
        {"Weapons.xml", weapons.substr(0, weapons.size() / 2), "at byte"},
        {"Weapons.xml", "<weapons/>", "0 weapons"},
        {"Weapons.xml", replaced(weapons, "<clipPrice>120", "<clipPrice>dear"), "dear"},
        {"Weapons.xml", replaced(weapons, " id=\"3\"", ""), "AK47"},
        {"props.xml", "<things/>", "<props>"},
        {"props.xml", replaced(props, ">Gloves<", ">gloves<"), "Gloves"},
    };
    for (const auto& [file, text, fault] : cases)
        EXPECT_THAT(refusal(file, text), testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(fault)));
}

TEST_F(Core, StatisticsAndStarsGoUnderTheKeysOfTheirModeAndMap)
{
    launch();
    GameR::mapManager->SetCurMapIndex(3);
    // setCTJ adds up the kills of both matches under the key of map 3, 4 + 2 = 6, while setETJ
    // keeps the higher figure, 9 and not 14.
    profile().setCTJ(true, 4, 1);
    profile().setCTJ(false, 2, 0);
    profile().setETJ(false, 9, 0);
    profile().setETJ(false, 5, 0);
    profile().setSTJ(true, 3, 2);
    profile().setKTJ(false, 1, 0);
    GameR::modeManager->setStars(GameMode::BreakBomb, 1, 3, 2);
    // Sniper mode takes no stars, so this call must leave getStars at 0 below.
    GameR::modeManager->setStars(GameMode::SniperMode, 1, 3, 2);
    GameR::modeManager->setSniperModeLevel(0, 6);
    for (int i = 0; i < 9; ++i)
        GameR::gameManager->AddYDCount();

    const std::pair<const char*, int> expected[] = {{"P.CWinMap3", 1},
                                                    {"P.CLostMap3", 1},
                                                    {"P.CKillsMap3", 6},
                                                    {"P.CKills", 0},
                                                    {"P.EKills", 9},
                                                    {"P.SHeadShots", 2},
                                                    {"P.KLost", 1},
                                                    {"BombBreakModeStarsFederal Prison3", 2},
                                                    {"SniperModeLevelSea Fortress", 6},
                                                    {"YDSTR", 7}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(Prefs::getInt(key), value) << key;
    EXPECT_EQ(GameR::modeManager->getStars(GameMode::SniperMode, 1, 3), 0);
    // Loads the figures of map 2, where nothing was played, so the kills of map 3 must not linger
    // in the field.
    profile().getCTJ(2);
    EXPECT_EQ(profile().CKills, 0);
}

TEST_F(Core, TheSpotFollowsTheSniperLevelInEveryModeAndHostageRescueLeavesPerchesForTheGround)
{
    launch();
    // Gives the rows with level -1 something to fall back on: on map 2 they expect spot 3, one
    // below this saved level 4.
    GameR::modeManager->setSniperModeLevel(1, 4);
    struct Case {
        GameMode mode;
        int map, level;
        Spot spot;
    };
    using enum GameMode;
    // In these rows a level from 1 to 9 gives the spot one lower, as 8 gives 7, and a level from
    // ten up gives the level less ten, as 14 gives 4. Map 5 gives spot 0 instead, and hostage
    // rescue on maps 1 and 4 gives spot 2 with no looking down.
    const Case cases[] = {
        {SniperMode, 2, -1, {3, true, true}},      {SniperMode, 2, 10, {0, true, true}},
        {SniperMode, 1, 3, {2, false, false}},     {SniperMode, 5, 7, {0, false, true}},
        {CompetitiveMode, 1, 8, {7, true, false}}, {CompetitiveMode, 3, 14, {4, false, true}},
        {EliteMode, 4, 12, {2, false, true}},      {EliteMode, 2, 2, {1, false, true}},
        {ZombieMode, 2, -1, {3, true, true}},      {ZombieMode, 4, -1, {0, true, true}},
        {BreakBomb, 1, 5, {4, false, false}},      {BreakBomb, 5, 4, {0, false, true}},
        {KnifeMode, 4, 9, {8, true, true}},        {HostageRescue, 1, 1, {2, false, true}},
        {HostageRescue, 4, 5, {2, false, true}},   {HostageRescue, 3, 14, {4, false, true}},
    };
    for (const Case& c : cases) {
        GameR::modeManager->curMode = c.mode;
        GameR::mapManager->curMapIndex = c.map;
        GangsterManagerS::curSelectLevel = c.level;
        const Spot spot = GameR::mapManager->curSpot();
        EXPECT_EQ(std::tie(spot.index, spot.lookDown, spot.mayMove),
                  std::tie(c.spot.index, c.spot.lookDown, c.spot.mayMove))
            << c.map << ' ' << c.level;
    }
}

TEST_F(Core, AMatchStartsWithTheGunHealthAndSpreadThatTheProfileEarns)
{
    enterMatch();
    EXPECT_EQ(profile().curSelectedGun, GUNS::deagle);
    EXPECT_EQ(profile().blood, 100);

    // One match counted is enough for the next to start with the rifle in place of the handgun.
    GameR::gameManager->setPlayCount(1);
    PropManagerR& props = *GameR::propManager;
    for (PropR* prop : {&props.getArmor(1), &props.getGlove(2)}) {
        prop->setCount(1);
        props.EquipProp(*prop);
    }
    enterMatch();
    EXPECT_EQ(profile().curSelectedGun, GUNS::M16);
    // Armor 1 lifts the basic 100 by 50, and glove 2 sets the spread to 8 * 1.6 = 12.8.
    EXPECT_EQ(profile().blood, 150);
    EXPECT_FLOAT_EQ(ArmR::lSize, 8 * 1280.f / 800);

    GameR::gameManager->setPlayCount(2);
    GameR::weaponManager->EquipeGun(GUNS::BOMB);
    profile().setLevel(5);
    enterMatch(GameMode::ZombieMode);
    seconds(0.5f);
    EXPECT_EQ(profile().curSelectedGun, GUNS::M16);
    EXPECT_FLOAT_EQ(profile().blood, 150 + 42);
    EXPECT_TRUE(shows("Protect SJ,Need Kill 3 Zombie."));
}

TEST_F(Core, LevelsGrowByTheirTables)
{
    using Zombie = NumericalZombieModeManager;
    using Bomb = NumericalBreakBombModeManager;
    using Hostage = NumericalHostageRescueModeManager;
    // The columns are the level; zombies and bosses; bombs, gunmen and time limit of the bomb
    // mode; hostages, gunmen and time limit of the rescue. Level 10, for instance, has 12 zombies,
    // 2 bosses, 4 bombs, 1 gunman and a limit of 140.
    const std::array<int, 9> rows[] = {{1, 1, 1, 1, 2, 70, 1, 1, 50},      {3, 3, 1, 3, 4, 170, 3, 3, 150},
                                       {4, 6, 1, 4, 5, 220, 4, 4, 200},    {6, 6, 1, 5, 7, 290, 5, 6, 270},
                                       {10, 12, 2, 4, 1, 140, 4, 10, 320}, {19, 21, 1, 1, 10, 230, 1, 9, 210},
                                       {20, 3, 2, 2, 1, 80, 2, 10, 260}};
    for (const auto& row : rows) {
        const int l = row[0];
        EXPECT_EQ(row, (std::array{l, Zombie::getEnemyCountUnBoss(l), Zombie::getEnemyCountBoss(l),
                                   Bomb::getNeedBreakBombCount(l), Bomb::getGangstersCount(l),
                                   int(Bomb::getTimeLimit(l)), Hostage::getNeedRescueHostageCount(l),
                                   Hostage::getGangstersCount(l), int(Hostage::getTimeLimit(l))}));
    }
    EXPECT_EQ(Zombie::needCoinsUpgrade(10), 5750);
    EXPECT_FLOAT_EQ(Zombie::getPlayerDefense(5, 2), 84);
    // The second argument stops counting at five: 84 / 2 = 42 a step, and 210 is five steps, not
    // nine.
    EXPECT_FLOAT_EQ(Zombie::getPlayerDefense(5, 9), 210);
    EXPECT_FLOAT_EQ(Zombie::getHp(10, ZMB::MediumBoss), 660);
    EXPECT_FLOAT_EQ(Zombie::getAtk(5, ZMB::Boss), 18);
    EXPECT_FLOAT_EQ(NumericalEliteModeManager::getAtk(1, 1), 8.4f);
    EXPECT_FLOAT_EQ(NumericalEliteModeManager::getAtk(1, 10), 20);
    EXPECT_EQ(NumericalEliteModeManager::rewardCoinsHeadShot(25), 168);
    EXPECT_EQ(Bomb::rewardCoins(2, 1, 3), 40);
}

TEST_F(Core, FirstMatchesAreEasyAndKillsPayForTheirRounds)
{
    launch();
    using Competitive = NumericalCompetitiveModeManager;
    GameR::gameManager->ydcount = 1;
    EXPECT_EQ(Competitive::getAtk(), 1);
    // Attack has left its easy figure by a count of 4, but the hit rate stays at 0.1 there and
    // rises to 0.45 at 5, so the two limits differ.
    GameR::gameManager->ydcount = 4;
    EXPECT_GE(Competitive::getAtk(), 2);
    EXPECT_FLOAT_EQ(Competitive::getHitRate(50), 0.1f);
    GameR::gameManager->ydcount = 5;
    EXPECT_FLOAT_EQ(Competitive::getHitRate(50), 0.45f);

    // The handgun's rounds cost 10 coins each.
    EXPECT_EQ(NumericalZombieModeManager::rewardCoins(10), 200);
    // Inside the mode the handgun earns 130 and the bomb 60, so its rounds account for 70, which
    // is seven rounds at 10 coins. Before the mode was set the same call gave another 70.
    GameR::modeManager->curMode = GameMode::ZombieMode;
    EXPECT_EQ(NumericalZombieModeManager::rewardCoins(10), 130);
    GameR::weaponManager->EquipeGun(GUNS::BOMB);
    EXPECT_EQ(NumericalZombieModeManager::rewardCoins(10), 60);
}

TEST_F(Core, TheLoadingCoverCanWaitForAnAdAndAStretchedObjectKeepsItsShape)
{
    launch({"--size", "1600x480"});
    Object& stretched = Object::create("stretched");
    stretched.add<SFY>();
    seconds(0.5f);
    // The window is twice as wide for its height as 800x480, so an x scale of 0.5 undoes the
    // stretching.
    EXPECT_EQ(stretched.localScale(), Vec3(0.5f, 1, 1));

    GameR::gameState = GameState::LOADING;
    Loading::loadScript->ShowStartAd();
    tap("HostClose");
    // Closing the ad does not end loading at once; the menu has to follow within three seconds.
    EXPECT_EQ(GameR::gameState, GameState::LOADING);
    EXPECT_TRUE(runUntil([] { return GameR::gameState == GameState::MENU; }, 3));
}

TEST_F(Core, TheCoversLateHideCallsOffAnEarlierOne)
{
    launch();
    Loading& cover = *Loading::loadScript;
    GameR::gameState = GameState::LOADING;
    // As a binding of the scene would ask for it.
    cover.after("HideLoading", 0.1f, [&cover] { cover.HideLoading(); });
    // The delayed hide must replace the one just queued. If both stayed, the first would open the
    // menu after 0.1 seconds; the checks place the change between 0.4 and 0.6 seconds.
    cover.HideLoadingDeleay();
    seconds(0.4f);
    EXPECT_EQ(GameR::gameState, GameState::LOADING);
    seconds(0.2f);
    EXPECT_EQ(GameR::gameState, GameState::MENU);
}

TEST_F(Core, EachSavingSetterIsReadBackByTheNextStart)
{
    launch();
    using P = PlayerR;
    const std::pair<void (P::*)(int), int P::*> counts[] = {
        {&P::setCWin, &P::CWin},     {&P::setCLost, &P::CLost},
        {&P::setCKills, &P::CKills}, {&P::setCHeadShots, &P::CHeadShots},
        {&P::setEWin, &P::EWin},     {&P::setELost, &P::ELost},
        {&P::setEKills, &P::EKills}, {&P::setEHeadShots, &P::EHeadShots},
        {&P::setSWin, &P::SWin},     {&P::setSLost, &P::SLost},
        {&P::setSKills, &P::SKills}, {&P::setSHeadShots, &P::SHeadShots},
        {&P::setKWin, &P::KWin},     {&P::setKLost, &P::KLost},
        {&P::setKKills, &P::KKills}, {&P::setKHeadShots, &P::KHeadShots},
        {&P::setLevel, &P::level},   {&P::addKillCount, &P::killCount}};
    // Each setter gets a different number, 1 for the first and 18 for the last, so two setters
    // sharing a key would show. addKillCount passes too because a fresh profile counts from 0.
    for (int value = 0; const auto& [set, field] : counts)
        (profile().*set)(++value);
    profile().setGift1(true);
    profile().setGift3(true);
    profile().setLevelUpgrade(0.25f);
    GameR::weaponManager->weapon(GUNS::P90).setBullets(7);
    GameR::propManager->getMedical().setCount(-3);
    GameR::propManager->EquipProp(GameR::propManager->getGrenade(2));

    // A second profile plays the part of the next start: it gets its figures from the store, not
    // from the running game's fields.
    PlayerR next;
    next.initPlayer();
    for (int value = 0; const auto& [set, field] : counts)
        EXPECT_EQ(next.*field, ++value);
    EXPECT_TRUE(next.bGift1 && !next.bGift2 && next.bGift3);
    EXPECT_EQ(next.levelUpgrade, 0.25f);
    EXPECT_EQ(next.deflevel(), next.level);
    EXPECT_EQ(WeaponManagerR().weapon(GUNS::P90).bullets, 7);
    EXPECT_EQ(PropManagerR().getMedical().count, 0);
    EXPECT_EQ(PropManagerR().getCurSelectedGrenades().index, 2);
}

TEST_F(Core, LevelsUnlockTheirMapsAndACategoryFindsAnOwnedSubGun)
{
    launch();
    MapManagerR& maps = *GameR::mapManager;
    // Locks all maps, runs the progress and returns the numbers of the maps it opened, counted
    // from one, so "23" means indexes 1 and 2.
    const auto unlockedBy = [&](const std::function<void()>& progress) {
        for (MapR& map : maps.maps)
            map.setActive(false);
        progress();
        std::string numbers;
        for (const MapR& map : maps.maps)
            numbers += map.Active() ? toText(map.index + 1) : "";
        return numbers;
    };
    EXPECT_EQ(unlockedBy([] { GameR::modeManager->setSniperModeLevel(0, 14); }), "23");
    EXPECT_EQ(unlockedBy([] { GameR::modeManager->SetZombieModeLevel(39); }), "234");
    EXPECT_EQ(unlockedBy([&] { maps.UnlockAllMaps(); }), "12345");
    EXPECT_EQ(MapManagerR::getZombieModeMap(13), 8);

    WeaponManagerR& guns = *GameR::weaponManager;
    // Owned but not selected: the knife category finds no owned gun, so the rifle stays, and the
    // sniper category then finds this one.
    guns.SetGunActive(GUNS::AS50);
    guns.EquipKnifeWp();
    EXPECT_EQ(guns.getCurSelectedSubGun(), GUNS::M16);
    guns.EquipSniperWp();
    EXPECT_EQ(guns.getCurSelectedSubGun(), GUNS::AS50);

    // Both ways of clearing must destroy an object by its tag. The reference turns null once the
    // object is gone, which is checked after a frame.
    for (const auto& clear :
         {std::function<void()>([&] { maps.ClearAllMaps(); }), {[] { GameR::gameManager->ClearMap(); }}}) {
        const Ref<Object> map = Object::create("Map");
        map->setTag(Tags::MAP);
        clear();
        frames(1);
        EXPECT_FALSE(map);
    }
}

TEST_F(Core, RandomFiguresSpanTheirRanges)
{
    launch();
    GameR::gameManager->ydcount = 3;
    using Elite = NumericalEliteModeManager;
    using Zombie = NumericalZombieModeManager;
    const std::tuple<std::function<float()>, float, float> ranges[] = {
        {NumericalCompetitiveModeManager::getAtk, 2, 9},
        {NumericalBreakBombModeManager::getAtk, 5, 19},
        {NumericalHostageRescueModeManager::getAtk, 5, 19},
        {NumericalKnifeModeManager::getAtk, 10, 24},
        {NumericalSniperModeManager::getAtk, 45, 54},
        {Elite::getHitRateGangster, 0.2f, 0.4f},
        {Elite::getHitRateZombie, 0.6f, 0.8f},
        {[] { return float(Elite::getZORGCount(1)); }, 2, 4},
        {[] { return float(Elite::getZORGCount(5)); }, 2, 6},
        {[] { return float(Zombie::getZombieCount(1, ZMB::Boss, 1)); }, 3, 4},
        {[] { return Zombie::getHp(25, ZMB::Zombie); }, 528, 792}};
    // The lowest and highest of 2000 draws must lie within a hundredth of the range from its ends.
    // For an even spread the chance of missing one end is 0.99^2000, about two in a billion.
    // Counts such as getZORGCount have to reach the ends exactly.
    for (const auto& [draw, least, most] : ranges) {
        std::vector<float> drawn(2000);
        std::ranges::generate(drawn, draw);
        EXPECT_NEAR(std::ranges::min(drawn), least, (most - least) / 100) << least << " to " << most;
        EXPECT_NEAR(std::ranges::max(drawn), most, (most - least) / 100) << least << " to " << most;
    }
    // After three matches only the bomb mode's gunmen have stopped going easy.
    EXPECT_FLOAT_EQ(NumericalBreakBombModeManager::getHitRate(50), 0.45f);
    EXPECT_FLOAT_EQ(NumericalHostageRescueModeManager::getHitRate(50), 0.1f);
    EXPECT_FLOAT_EQ(NumericalSniperModeManager::getHitRate(50), 0.4f);
    EXPECT_EQ(Elite::rewardCoins(10), 77);
    EXPECT_EQ(Zombie::getPlayerAtk(GUNS::M16), GameR::weaponManager->weapon(GUNS::M16).initAttackPower);
}

} // namespace

} // namespace kf
