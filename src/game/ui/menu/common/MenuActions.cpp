/*
 * Carries out the menu actions that several screens share: buying guns, buying clips and starting
 * a match. A purchase goes through payment first, and the weapon changes only once that has
 * succeeded.
 */
#include "game/ui/menu/common/MenuActions.h"

#include "engine/platform/Log.h"
#include "game/core/GameR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/loading/LoadingBar.h"
#include "game/core/sound/GameSoundResR.h"
#include "game/core/text/GameStringR.h"
#include "game/ui/framework/ShowMessage.h"
#include "game/ui/match/ProgressUI.h"
#include "game/ui/menu/dialogs/GunOffers.h"
#include "game/ui/menu/dialogs/Shop.h"

namespace kf {

bool MenuActions::buyGun(GUNS gun)
{
    // An owned gun is turned away before `buy` runs, because `buy` takes the coins as well as
    // unlocking.
    if (GunOffers::weapon(gun).active || !GunOffers::buy(gun))
        return false;
    GameR::weaponManager->EquipeGun(gun);
    return true;
}

bool MenuActions::buyClips(WeaponR& gun)
{
    if (!gun.active) {
        ShowMessage::msg->showMsg(GameStringR::cantBuyBullet);
        return false;
    }
    // The shop may sell fewer than asked: with 320 coins and a clip price of 100, three of the
    // five are paid for. That is why the paid number is added below, not `clipsPerPurchase`.
    const int paid = Shop::Buy(clipsPerPurchase, gun.clipPrice, true);
    if (paid < 1)
        return false;
    gun.addClips(paid);
    GameR::gameSoundRes->PlayBuyBullet();
    return true;
}

void MenuActions::startMatch()
{
    // The sniper level carries from match to match; a map's saved level stands in only when none is chosen.
    if (GameR::modeManager->curMode == GameMode::SniperMode)
        GameR::modeManager->ensureSniperLevel();
    const std::string LScene = GameR::mapManager->curSceneName();
    Log::info("{}", LScene);
    LoadingBar::begin(LScene);
    ProgressUI::progressUIScript->ShowProgressUI();
}

} // namespace kf
