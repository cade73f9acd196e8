/*
 * Records the starting values of the rules' statics while the program starts, and writes them back
 * when a game has to begin anew in the same process. One large entry of `initial` holds the
 * statics that can be named directly, and two small helper templates add an entry per mode for
 * counters that live in a template. `reset` first deletes what the static pointers own and then
 * restores the entries, pointers included. A new static that holds a value has to be added to the
 * table, or it carries over from one game to the next.
 */
#include "game/core/GameStatics.h"

#include "game/core/GameManagerR.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/enemies/gunman/TerroristForResuedHostage.h"
#include "game/enemies/modes/BreakBombModeManager.h"
#include "game/enemies/modes/EliteQModeManager.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/enemies/modes/GangsterQModeManager.h"
#include "game/enemies/modes/HostageRescueModeManager.h"
#include "game/enemies/modes/ZombieQModeManager.h"
#include "game/enemies/objectives/Hostage.h"
#include "game/enemies/roles/Role.h"
#include "game/enemies/sniper/GangsterS.h"
#include "game/enemies/zombie/Egg.h"
#include "game/player/controls/ArmR.h"
#include "game/player/controls/CameraSliderClick.h"
#include "game/player/controls/FireBtnClick.h"
#include "game/player/controls/Joystick.h"
#include "game/player/older/ArmROld.h"
#include "game/player/older/PlayerRManager.h"
#include "game/player/older/sounds/GunSoundControllers.h"
#include "game/services/Publisher.h"
#include "game/services/ads/Ads.h"
#include "game/services/consent/ConsentAdmob.h"
#include "game/services/kit/GameImp.h"
#include "game/services/kit/GameInterface.h"
#include "game/services/kit/GameKw.h"
#include "game/services/kit/GameManager.h"
#include "game/services/kit/LogsKw.h"
#include "game/services/promotion/AdsWL.h"
#include "game/ui/framework/AdjustGui.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/match/GuidePlay.h"
#include "game/ui/match/PauseUI.h"
#include "game/ui/match/PlayUI.h"
#include "game/ui/match/QDT.h"
#include "game/ui/menu/dialogs/DefenseUI.h"
#include "game/ui/menu/dialogs/WpRecommend.h"
#include "game/ui/menu/missions/MenuFps1.h"
#include "game/ui/menu/store/LevelS.h"
#include "game/ui/menu/store/Menu.h"
#include "game/ui/menu/store/Store.h"
#include "game/ui/menu/tabbed/road/MapUI.h"
#include "game/ui/menu/tabbed/road/ModeUI.h"
#include "game/ui/menu/tabbed/upgrade/UpgradeDialog.h"

namespace kf {

namespace {

// Builds the entry for the wave counters of one mode. `WaveCounters<Mode>` is a separate class for
// each mode, with statics of its own, so each mode that has such counters needs its own line in
// `initial`. Deriving from it lets `remember` name the counters even where they are protected.
template <class Mode>
struct Waves : WaveCounters<Mode> {
    // The counters are written with `Waves::` because the base class depends on `Mode`: a bare
    // `curWave` would not be looked up there.
    static InitialValues remember()
    {
        return InitialValues(Waves::curWave, Waves::killedCount, Waves::headshots, Waves::playTime);
    }
};

// Does for the gunman counters what `Waves` does for the wave counters. The elite mode has no line
// of this kind in the table; its `ai` is listed by hand in the first entry.
template <class Mode>
struct Gunmen : GunmanCounters<Mode> {
    static InitialValues remember() { return InitialValues(Gunmen::ai, Gunmen::gangstersCount); }
};

} // namespace

// The manager and profile pointers are recorded like plain values, so restoring them also removes
// the addresses of the objects that `reset` has just deleted.
const InitialValues GameStatics::initial[] = {
    InitialValues(
        // The registry; its managers and the profile are deleted first.
        GameR::gameState, GameR::async, GameR::nextSceneName, GameR::bSound, GameR::sensitivityValue,
        GameR::smoothSpeed, GameR::fov, GameR::mapManager, GameR::weaponManager, GameR::propManager, GameR::modeManager,
        GameR::gameManager, PlayerRManager::player, GameManagerR::rewardCoins,
        // Modes and enemies.
        GangsterManagerS::curSelectLevel, GangsterManagerS::gCountOneLevel_DefaultMode,
        GangsterManagerS::gCountKilled_DefaultMode, GangsterManagerS::gCountOneWave_DefaultMode,
        GangsterManagerS::headshots, GangsterManagerS::playTime, GangsterManagerS::timeLimit,
        BreakBombModeManager::curSelectLevel, BreakBombModeManager::needBreakBombCount,
        BreakBombModeManager::hasBreakedBombCount, BreakBombModeManager::timeLimit, BreakBombModeManager::breakingBomb,
        HostageRescueModeManager::curSelectLevel, HostageRescueModeManager::needRescueHostageCount,
        HostageRescueModeManager::hasRescueHostageCount, HostageRescueModeManager::timeLimit,
        HostageRescueModeManager::rescueingHostag, GangsterQModeManager::eCount, EliteQModeManager::ai,
        EliteQModeManager::gzCount, ZombieQModeManager::curSelectLevel, ZombieQModeManager::zombiesCount,
        ZombieQModeManager::mediumBossCount, ZombieQModeManager::bossCount, ZombieQModeManager::crystalBlood,
        ZombieQModeManager::fullCrystalBlood, GangsterS::crossFireState, GangsterS::fightingGCount,
        GangsterS::hasFightingGCount, GangsterS::moveFight, GangsterS::gangsterPoints, GangsterS::hidePoints,
        GangsterS::bLookDownMap, Role::playerTag, Role::towardTag, TerroristForResuedHostage::hostageObjs,
        Hostage::bPlayGo, Hostage::playGoTime, Egg::bHasEgg, Egg::liveTime,
        // The player.
        FireBtnClick::bPressedFireBtn, CameraSliderClick::bClickCameraSlider, ArmR::lSize, ArmR::lsSize, ArmROld::lSize,
        ArmROld::lsSize, Joystick::joysticks, Joystick::enumeratedJoysticks, M249SoundController::bSpinUp,
        M249SoundController::hasSpinUp, M249SoundController::bSpinDown, M249SoundController::hasSpinDown,
        // Screens.
        AdjustGui::xScale, AdjustGui::yScale, BtnClick::btnName, BtnClick::btnname, BtnClick::enableClick,
        WpRecommend::preMainGun, WpRecommend::preSubGun, DefenseUI::result, MenuFps1::bStarted, LevelS::curSelectLevel,
        LevelS::LScene, Menu::bStarted, Store::LScene, ModeUI::bGift, MapUI::mapIndex,
        UpgradeBtnClick::bUpgradeBtnPressed, PlayUI::gStartCoolTime, PlayUI::gCoolTime, PauseUI::preShowAdTime,
        QDT::defuseTime, GuidePlay::popCount,
        // Services, and what they hold of the phone's side.
        GameImp::fr, LogsKw::logstr, GameKw::gameState, GameManager::bTestMode, GameInterface::rewardAction,
        ConsentAdmob::isLocationInEea, ConsentAdmob::isShowNonPersonalizedAdRequests, ConsentAdmob::adMobEUConsent,
        AdsWL::gameWLManager, AdsWL::rmd, AdsWL::ret, AdsWL::bUpdateImageToBtn, AdsFromResume::bShowAdsFromResume,
        AdsFromResume::bLeft, AdsFromResume::preTime, Ads::bRemoveAds, Ads::bAdShowing),
    Waves<BreakBombModeManager>::remember(),
    Waves<EliteQModeManager>::remember(),
    Waves<GangsterQModeManager>::remember(),
    Waves<HostageRescueModeManager>::remember(),
    Waves<ZombieQModeManager>::remember(),
    Gunmen<BreakBombModeManager>::remember(),
    Gunmen<GangsterQModeManager>::remember(),
    Gunmen<HostageRescueModeManager>::remember(),
};

// The order matters. The deletes need the pointers as the game left them; restoring first would
// overwrite those and leak the objects. Destructors that run here also still see the statics of
// the finished game. Between the deletes and the loop, `profile()` and the manager pointers refer
// to deleted objects, so nothing in between may use them.
void GameStatics::reset()
{
    // `delete` accepts null, so a manager that was not created needs no check.
    delete GameR::mapManager;
    delete GameR::weaponManager;
    delete GameR::propManager;
    delete GameR::modeManager;
    delete GameR::gameManager;
    delete PlayerRManager::player;
    // Not listed in `initial`, so the loop below would leave it as it is; `rewardAction` of the
    // same class is listed and comes back there.
    GameInterface::gameInterface.reset();
    Publisher::forget();
    // Goes last, so that whatever the calls above change in the listed statics is overwritten too.
    for (const InitialValues& statics : initial)
        statics.restore();
}

} // namespace kf
