/*
 * Starts the game up and holds the settings and managers shared by all scenes. Creating the
 * component installs the service interface and then builds whatever does not exist yet, so coming
 * back to the menu scene keeps the managers and the profile. Setting changes are saved at once,
 * and coins granted by message go to the profile, the message box and the menu.
 */
#include "game/core/GameR.h"

#include "engine/platform/Application.h"
#include "engine/platform/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameManagerR.h"
#include "game/core/Messages.h"
#include "game/core/PlayerR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/player/older/PlayerRManager.h"
#include "game/services/kit/GameImp.h"
#include "game/ui/framework/ShowMessage.h"

#include <fmt/core.h>

namespace kf {

namespace {

constexpr float defaultLookSetting = 0.5f;

} // namespace

GameR::GameR()
{
    listen(Messages::AddCoins, AddCoins);
}

void GameR::onCreate()
{
    GameInterface::SetInterface(std::make_unique<GameImp>());
    Application::keepScreenAwake = true;
    startUp();
}

// Each part is guarded by its own null test, so a repeated call does nothing, and a call after one
// that threw part way creates only what is still absent.
void GameR::startUp()
{
    if (!mapManager)
        mapManager = new MapManagerR;
    if (!weaponManager)
        weaponManager = new WeaponManagerR;
    if (!propManager)
        propManager = new PropManagerR;
    if (!modeManager)
        modeManager = new ModeManagerR;
    if (!gameManager) {
        // Both settings are loaded before GameManagerR is created, because its constructor checks
        // the sensitivity and may replace it.
        sensitivityValue = Prefs::getFloat(sensitivityStr, defaultLookSetting);
        smoothSpeed = Prefs::getFloat(smoothSpeedStr, defaultLookSetting);
        gameManager = new GameManagerR;
    }
    if (!PlayerRManager::player) {
        // The pointer is set first, since the profile is then loaded through profile().
        PlayerRManager::player = new PlayerR;
        profile().initPlayer();
    }
}

bool GameR::inMenuScene()
{
    return Scenes::activeIndex() == 0;
}

void GameR::SetSensitivityValue(float sv)
{
    sensitivityValue = sv;
    Prefs::saveFloat(sensitivityStr, sv);
}

void GameR::SetSmoothSpeed(float ss)
{
    smoothSpeed = ss;
    Prefs::saveFloat(smoothSpeedStr, ss);
}

void GameR::AddCoins(std::string_view coins)
{
    // The text "50" adds 50 and shows "Got 50 Coins."; a text that does not parse leaves the
    // profile untouched and shows nothing.
    const std::optional<int> amount = parseInt(coins);
    if (!amount)
        return;
    profile().addCoins(*amount);
    ShowMessage::msg->showMsg(fmt::format("Got {} Coins.", *amount));
    // Comes after the profile has changed, so that the menu redraws the new sum.
    refreshMenuCoins();
}

void GameR::refreshMenuCoins()
{
    if (inMenuScene())
        World::sendToAll(Messages::RefreshCoins);
}

} // namespace kf
