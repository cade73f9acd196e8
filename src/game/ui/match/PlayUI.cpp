/*
 * Runs the heads-up display during a match: showing it, refreshing it each frame, counting down
 * the time and changing the gun in hand. `ShowPlay` sets the state that the checks in `onFrame`
 * depend on. A change of gun is written to the weapon manager or the profile first; `SelectWp`
 * then reads the current gun back and takes it in hand.
 */
#include "game/ui/match/PlayUI.h"

#include "engine/input/Input.h"
#include "engine/platform/Text.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "game/core/GameManagerR.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/sound/AudioManager.h"
#include "game/player/camera/CameraKick.h"
#include "game/player/controls/FireBtnClick.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/player/weapons/WeaponBehavior.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/match/MatchTally.h"
#include "game/ui/match/OverUI.h"
#include "game/ui/match/PauseUI.h"
#include "game/ui/match/SupplyPopUps.h"
#include "game/ui/menu/dialogs/WpRecommend.h"

namespace kf {

namespace {

constexpr int matchesWithHints = 2;
constexpr float hintSeconds = 8;
constexpr std::string_view offerButton = "rightbottom/WpBtn";

bool holdsNoGrenade()
{
    const WeaponR& grenade = GameR::weaponManager->weapon(GUNS::BOMB);
    // Both have to be used up: a grenade still loaded counts, even without spare clips.
    return GameR::weaponManager->getCurSelectedGun() == GUNS::BOMB && grenade.clips <= 0 && grenade.bullets <= 0;
}

} // namespace

PlayUI::PlayUI()
{
    BtnClick::route(GameState::GAMEPLAY, *this, [this] { PlayBtnResponse(); });
}

void PlayUI::onCreate()
{
    AdsManager::HideBanner();
    playUIScript = this;
    GameR::fov = blend(GameR::fovmin, GameR::fovmax, cameraFovS->value());
    GameR::SetGameState(GameState::GAMEPLAY);
}

void PlayUI::onStart()
{
    // `weaponInHand` goes through `holder`, so nothing may ask for the gun in hand, or move the
    // scope, before this has run.
    holder = CameraKick::ofMainCamera().weaponObj->get<PlayerWeapons>();
    SetRecoWp();
}

void PlayUI::ShowPlay(bool show)
{
    playUI->setActive(show);
    rader->setActive(show);
    if (!show)
        return;
    GameR::SetGameState(GameState::GAMEPLAY);
    AudioManager::Instance->StopMenu();
    // Shown at counts 0 and 1. This runs on the return from a pause too, so the hints come back
    // for another eight seconds.
    ydPanel->setActive(GameR::gameManager->ydcount < matchesWithHints);
    if (ydPanel->activeSelf())
        after(hintSeconds, [this] { HideYDPanel(); });
    // Also while the scope stays on: the slider comes back with the scope or after its next shot.
    cameraFovS->object().setActive(false);
    // For these two props `power` is the cooling time in seconds.
    eggCoolTime = float(GameR::propManager->getDecoy().power);
    gCoolTime = float(GameR::propManager->getCurSelectedGrenades().power);
    eggCool->object().parent()->setActive(GameR::modeManager->curMode == GameMode::ZombieMode);
    updatePlayData();
}

void PlayUI::onFrame()
{
    if (Input::pressed(Key::Escape) && GameR::playing())
        PauseUI::pauseUIScript->ShowQPause();
    // A button held down when play is interrupted would otherwise still count as pressed when it
    // goes on.
    if (!GameR::playing())
        FireBtnClick::bPressedFireBtn = false;
    counters.blinkEmpties();
    showDecoyCooling();
    // Firing uses up ammunition from frame to frame; the button actions that change a stock
    // refresh the counters themselves.
    if (FireBtnClick::bPressedFireBtn) {
        updatePlayData();
        if (holdsNoGrenade())
            GrenadeUI::grenadeUIScript->Show(true);
    }
}

bool PlayUI::decoyIsCooling() const
{
    // The last throw starts at -100, so with a cooling time of 60 the first decoy is ready at time
    // 0.
    return eggCoolTime >= Time::now() - eggStartCoolTime;
}

void PlayUI::showDecoyCooling()
{
    eggCool->object().setActive(decoyIsCooling());
    // The cover shrinks from full to nothing: 15 of 60 seconds gone leaves 0.75.
    if (decoyIsCooling())
        eggCool->setFillAmount(1 - (Time::now() - eggStartCoolTime) / eggCoolTime);
}

void PlayUI::StartShowTime()
{
    // Without this a second call would leave two countdowns running side by side.
    stop("ShowTime");
    start("ShowTime", ShowTime());
}

Routine PlayUI::ShowTime()
{
    while (!OverUI::matchEnded()) {
        // The tally is fetched anew in each round. Without one, or without a time limit, the loop
        // just keeps waiting, so a limit that appears later is still picked up.
        if (const std::optional<MatchTally> tally = MatchTally::current(); tally && tally->timeLimit) {
            // The fraction is cut off: with a limit of 180 and 60.5 seconds played it shows 119,
            // and 0.7 seconds left already counts as 0 and ends the match.
            const int left = int(*tally->timeLimit - (Time::now() - tally->playTime));
            counters.leftTime->text = toText(left);
            if (left <= 0)
                OverUI::EndMatch(false, OverUI::timeUp);
        }
        co_await Wait::seconds(1);
    }
}

WeaponBehavior& PlayUI::weaponInHand() const
{
    return holder->weapon(PlayerWeapons::slotOf(GameR::weaponManager->getCurSelectedGun()));
}

void PlayUI::SwitchWp(GUNS gun)
{
    // `ShowWp` acts on the gun in hand, so it has to run while the old gun is still the current
    // one. Later it would restore the new gun's mesh and leave the old one hidden.
    ShowWp();
    GameR::weaponManager->EquipeGun(gun);
    // `HideWp` reads the gun from the profile to decide whether there is a scope, so the profile
    // has to follow.
    profile().curSelectedGun = gun;
    SelectWp();
}

void PlayUI::SelectWp()
{
    start(holder->SelectWeapon(PlayerWeapons::slotOf(GameR::weaponManager->getCurSelectedGun())));
    updatePlayData();
}

void PlayUI::UpdateClips()
{
    weaponInHand().setAmmo(GameR::weaponManager->GetCurSelectWeapon().clips);
}

void PlayUI::UnlockWeaponCallback()
{
    GameR::weaponManager->SwitchWeapon(curTjWeapon);
}

void PlayUI::SetRecoWp()
{
    // A negative number means that there is nothing to offer, and hides the button.
    const int gun = WpRecommend::ShowRandowGun();
    if (gun >= 0) {
        // Has to come before `recoGun` changes, since the picture is found by that gun's name.
        // Otherwise the old picture would stay beside the new one.
        ShowRecoWpSprite(false);
        recoGun = GUNS(gun);
    }
    ShowRecoWp(gun >= 0);
}

void PlayUI::ShowRecoWp(bool show)
{
    playUI->find(offerButton)->setActive(show);
    ShowRecoWpSprite(show);
}

void PlayUI::ShowRecoWpSprite(bool show)
{
    // A gun without a picture below the button is passed over.
    if (const Ref<Object> picture = playUI->find(offerButton)->find(nameOf(recoGun)))
        picture->setActive(show);
}

} // namespace kf
