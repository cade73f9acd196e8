/*
 * Turns a tap on a button of the display into its action, chosen by the button's name. Reload,
 * jump and crouch only raise a request, while the others act at once or open another screen.
 * Supplies are bought through `Shop::Buy`, whose result is the number added to the stock. Actions
 * that change a stock end by refreshing the counters.
 */
#include "game/ui/match/PlayUI.h"

#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/Tags.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/core/text/GameStringR.h"
#include "game/enemies/zombie/Egg.h"
#include "game/player/weapons/WeaponBehavior.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/ShowMessage.h"
#include "game/ui/match/PauseUI.h"
#include "game/ui/match/QDT.h"
#include "game/ui/match/SupplyPopUps.h"
#include "game/ui/menu/dialogs/Shop.h"
#include "game/ui/menu/dialogs/WpRecommend.h"
#include "game/ui/menu/tabbed/NewPGiftUI.h"
#include "game/ui/menu/tabbed/TJWpUI.h"

namespace kf {

namespace {

/// Clips and decoys are bought this many at a time.
constexpr int batch = 5;
constexpr float healthPerKit = 40;
constexpr float decoyForce = 2500;
constexpr float decoySeconds = 10;

bool holdsGrenade()
{
    return GameR::weaponManager->getCurSelectedGun() == GUNS::BOMB;
}

} // namespace

void PlayUI::PlayBtnResponse(std::string_view name)
{
    if (name == "ReloadBtn") {
        bReload = true;
    } else if (name == "Jump") {
        bJump = true;
    } else if (name == "Crouch") {
        bCrouch = true;
    } else if (name == "Zoom") {
        toggleScope();
    } else if (name == "SwitchBtn") {
        switchWeapon();
    } else if ((name == "ClipCount" || name == "GenageBtn") && holdsGrenade()) {
        // This test has to precede the plain ones for the same two names. With grenades in hand
        // both buttons open the pop-up; with a gun, one buys clips and the other takes the
        // grenades.
        GrenadeUI::grenadeUIScript->Show(true);
    } else if (name == "ClipCount") {
        buyClips();
    } else if (name == "GenageBtn") {
        selectGrenade();
    } else if (name == "MedicalBtn") {
        useMedicalKit();
    } else if (name == "Decoy") {
        useDecoy();
    } else if (name == "Pause") {
        // The display stays hidden until "Resume" shows it again.
        ShowPlay(false);
        PauseUI::pauseUIScript->ShowQPause();
    } else if (name == "WpBtn") {
        ShowPlay(false);
        WpRecommend::wpRecommendScript->Show(true, recoGun);
    } else if (name == "RecommandWP" && TJWpUI::tJWpUIScript) {
        // The dialog may be absent from the scene; the tap then does nothing.
        TJWpUI::tJWpUIScript->ShowRecommandWp(curTjWeapon);
    } else if (name == "NewGift" && NewPGiftUI::newpGiftUIScript) {
        NewPGiftUI::newpGiftUIScript->ShowNewPGiftUI(true);
    }
}

void PlayUI::switchWeapon()
{
    BtnClick::enableClick = false;
    const WeaponManagerR& weapons = *GameR::weaponManager;
    const GUNS main = weapons.getCurSelectedMainGun();
    const GUNS sub = weapons.getCurSelectedSubGun();
    // The main gun and the grenades both lead to the sub gun, and the sub gun leads back to the
    // main one.
    SwitchWp(holdsGrenade() || weapons.getCurSelectedGun() == main ? sub : main);
    Log::info("sub gun:{} main gun:{}", int(sub), int(main));
}

void PlayUI::selectGrenade()
{
    // As in `SwitchWp`, the scope has to go before the selection changes. Here only the selection
    // in the profile is written and no gun is equipped, so `switchWeapon` still finds the main and
    // sub guns.
    ShowWp();
    profile().curSelectedGun = GUNS::BOMB;
    SelectWp();
}

void PlayUI::buyClips()
{
    WeaponR& weapon = GameR::weaponManager->GetCurSelectWeapon();
    const int bought = Shop::Buy(batch, weapon.clipPrice, true);
    // Nothing was bought, so stock and counters stay as they are.
    if (bought == 0)
        return;
    // `weapon` is a reference to the manager's own entry, so the clips are added there; the gun in
    // hand is then told, and the counters come last.
    weapon.addClips(bought);
    weaponInHand().SetAmmo();
    updatePlayData();
}

void PlayUI::useMedicalKit()
{
    PropR& kits = GameR::propManager->getMedical();
    // Full health opens the pop-up as well, so a tap can't waste a kit.
    if (kits.count <= 0 || profile().blood >= PlayerR::fullBlood) {
        MedicalUI::medicalUIScript->Show(true);
    } else {
        // Whatever exceeds full health is lost: a player 30 below it gains 30, and the kit is
        // still used up.
        profile().setBlood(std::min(profile().blood + healthPerKit, PlayerR::fullBlood));
        kits.setCount(kits.count - 1);
        BtnClick::enableClick = false;
        QDT::qdt->ShowAddBlood();
        GamePlayR::gameSoundResPlay->DrinkMedkitSound();
    }
    updatePlayData();
}

void PlayUI::useDecoy()
{
    PropR& decoys = GameR::propManager->getDecoy();
    if (decoys.count <= 0) {
        // This tap only buys; it takes another to throw. A purchase that fails adds 0.
        decoys.add(Shop::Buy(batch, decoys.price, true));
    } else if (decoyIsCooling()) {
        ShowMessage::msg->showMsg(GameStringR::eCooling);
    } else {
        eggStartCoolTime = Time::now();
        if (!Egg::bHasEgg)
            throwDecoy();
    }
    updatePlayData();
}

void PlayUI::throwDecoy()
{
    PropR& decoys = GameR::propManager->getDecoy();
    const Object& player = *Object::findWithTag(Tags::Player);
    // Only the turn about the vertical axis is taken over. The decoy stands upright and its
    // forward direction is level, so it flies off horizontally even if the player is tilted.
    const Object& decoy = decoys.pref.instantiate(player.position(), fromEuler({0, player.euler().y, 0}));
    decoy.get<RigidBody>()->addForce(decoy.forward() * decoyForce);
    decoys.setCount(decoys.count - 1);
    Egg::liveTime = decoySeconds;
}

} // namespace kf
