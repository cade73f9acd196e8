/*
 * Sets up a match and keeps the counters that outlive it. Starting a match removes leftovers,
 * builds the map and its roles, equips the player, and only then clears the game-over flag and
 * shows the play screen. The managers in GameR, the play screen and the scene's resources must
 * exist by that time. The counters are read from the preferences on construction and written back
 * as they change.
 */
#include "game/core/GameManagerR.h"

#include "engine/render/Light.h"
#include "engine/storage/Prefs.h"
#include "game/core/Clearing.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/GameResR.h"
#include "game/core/PlayerR.h"
#include "game/core/Tags.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/campaign/Numerical.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/text/GameStringR.h"
#include "game/enemies/modes/ZombieQModeManager.h"
#include "game/player/controls/ArmR.h"
#include "game/ui/framework/AdjustGui.h"
#include "game/ui/framework/ShowMessage.h"
#include "game/ui/match/PlayUI.h"

namespace kf {

namespace {

constexpr float lowestFirstSensitivity = 0.2f;
constexpr float firstSensitivity = 0.5f;
/// No formula looks further, so no higher count is saved.
constexpr int lastSavedYdCount = 7;
constexpr int bareHandedSpread = 20;

// Sets blood outright instead of adding to it, so armor from an earlier match does not pile up. A
// count of 0 means that the selected item has no effect: blood is then just the full value, and
// the spread is 20 before scaling by the screen factor.
void applyEquipment()
{
    const PropR& armor = GameR::propManager->getCurSelectedArmor();
    profile().setBlood(PlayerR::fullBlood + float(armor.count > 0 ? armor.power : 0));
    const PropR& gloves = GameR::propManager->getCurSelectedGloves();
    ArmR::lSize = AdjustGui::xScale * float(gloves.count > 0 ? gloves.power : bareHandedSpread);
}

void prepareForZombies()
{
    using Table = NumericalZombieModeManager;
    const int level = ZombieQModeManager::curSelectLevel;
    // The defence bonus goes on top of the blood set by applyEquipment, so this has to run after
    // it; the other way round the bonus would be overwritten.
    profile().AddBlood(Table::getPlayerDefense(profile().level, level));
    // The number to kill covers all three kinds of enemy: with 1 boss, 20 ordinary and 3 medium
    // ones the message says 24.
    const int total =
        Table::getEnemyCountBoss(level) + Table::getEnemyCountUnBoss(level) + Table::getEnemyCountMediumBoss(level);
    ShowMessage::msg->showMsg(GameStringR::fill(GameStringR::needKill, total));
}

} // namespace

// In the very first run bStartedGame stays false until the process ends, although the saved flag
// turns true at once. GameR::startUp must have loaded the sensitivity before this runs, since a
// value below 0.2 is replaced here and saved: 0.1 becomes 0.5, while 0.2 is kept.
GameManagerR::GameManagerR()
    : bStartedGame(Prefs::getBool("STARTED_GAME2")),
      ydcount(Prefs::getInt("YDSTR")),
      playCount(Prefs::getInt("PLAYER_COUNT"))
{
    if (bStartedGame)
        return;
    if (GameR::sensitivityValue < lowestFirstSensitivity)
        GameR::SetSensitivityValue(firstSensitivity);
    Prefs::setBool("STARTED_GAME2", true);
}

void GameManagerR::StartGame()
{
    rewardCoins = 0;
    // Old enemies and effects go before the new roles are created, because clearing works by tag
    // and would take the new ones too.
    ClearAll();
    ClearEffect();
    GameR::mapManager->CreateMap();
    GameR::modeManager->CreateModeRoles();

    GameR::weaponManager->EquipeCurSelectedGun();
    Log::info("GameR.weaponManager.getCurSelectedGun:{}", int(profile().curSelectedGun));
    applyEquipment();
    if (GameR::modeManager->curMode == GameMode::ZombieMode)
        prepareForZombies();
    Log::info("player blood:{}", profile().blood);

    bGameOver = false;
    PlayUI::playUIScript->ShowPlay(true);
    Log::info("player.curSelectedGun{}", int(profile().curSelectedGun));
    Log::info("player.curSelectedMainGun{}", int(profile().curSelectedMainGun));
    Log::info("player.curSelectedSubGun{}", int(profile().curSelectedSubGun));
    // A scene without a current environment simply keeps its sky.
    if (const Ref<Environment> environment = Environment::current())
        environment->atmosphere.sky = GamePlayR::gameRes->skybox1;
}

void GameManagerR::ClearAll()
{
    destroyTagged({Tags::GangstersDeath, Tags::Gangsters, Tags::Medical, Tags::Zombie, Tags::ZombieDeath});
}

void GameManagerR::ClearEffect()
{
    destroyTagged({Tags::EF, Tags::Egg});
}

void GameManagerR::ClearMap()
{
    destroyTagged({Tags::MAP});
}

void GameManagerR::SetPlayerPosition()
{
    MapManagerR& maps = *GameR::mapManager;
    // Map 2 with spot 3 gives "Map2/PlayerPos3", looked up below the object tagged PlayerPosition.
    // The scene must hold that path as well as the player and the camera.
    const std::string path = fmt::format("Map{}/PlayerPos{}", maps.curMapIndex, maps.curSpot().index);
    const Object& spot = *Object::findWithTag(Tags::PlayerPosition)->find(path);
    Object::findWithTag(Tags::Player)->setPosition(spot.position());
    // The spot's rotation goes to the camera, not to the player's body.
    Object::findWithTag(Tags::FPSCamera)->setRotation(spot.rotation());
}

void GameManagerR::setPlayCount(int count)
{
    Prefs::saveInt("PLAYER_COUNT", playCount = count);
}

void GameManagerR::AddYDCount()
{
    // The count in memory goes on past 7 while the saved one stays there: after the eighth match
    // it is 8 here, but the next run starts from 7.
    if (++ydcount <= lastSavedYdCount)
        Prefs::saveInt("YDSTR", ydcount);
}

} // namespace kf
