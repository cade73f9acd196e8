/*
 * Draws the defense tab and sells what is on it: medical kits in a chosen number, and the next
 * defense level. Presses arrive in `DefenseBtnResponse`; a purchase changes the profile or the
 * catalog and then calls `redraw`, which refreshes both the header and this tab. `kitsToBuy` is
 * the shared state behind the shown count, its price and the purchase.
 */
#include "game/ui/menu/store/Store.h"

#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/Saturated.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/sound/AudioManager.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/menu/dialogs/DefenseLevel.h"
#include "game/ui/menu/dialogs/Shop.h"

#include <fmt/core.h>

namespace kf {

void Store::ShowDefense(bool show)
{
    if (show) {
        GameR::SetGameState(GameState::DEFENSE);
        drawDefense();
    }
    defense->setActive(show);
}

void Store::drawDefense()
{
    medicalCount->text = toText(kitsToBuy);
    medicalPrice->text = toText(getMedicalPrice());
    defensePoint->text = fmt::format("Defense:{}", profile().deflevel());
    updateToNeed->text =
        fmt::format("Upgrade To Defense {}\r\nNeed {} Coins.", DefenseLevel::next(), getUpgradePrice());
    avoidAd->text = DefenseLevel::avoidText();
}

void Store::DefenseBtnResponse(std::string_view name)
{
    if (name == "Add")
        countKits(1);
    else if (name == "Reduce")
        countKits(-1);
    else if (name == "BuyM")
        buyKits();
    else if (name == "Upgrade")
        buyDefense();
    else if (name == "FreeD")
        AdsManager::ShowRewardAds(RewardItem::Defense, nameOf(RewardItem::Defense));
    else if (name == "FreeM")
        AdsManager::ShowRewardAds(RewardItem::Medical, nameOf(RewardItem::Medical));
}

void Store::countKits(int change)
{
    // The count never drops below 1: reducing from 1 gives 0, which is raised to 1 again.
    kitsToBuy = std::max(1, kitsToBuy + change);
    drawDefense();
}

void Store::buyKits()
{
    PropR& kits = GameR::propManager->getMedical();
    // `bought` is the number to add, and 0 means that no sale took place, so nothing is added or
    // redrawn.
    if (const int bought = Shop::Buy(kitsToBuy, kits.price, true)) {
        kits.add(bought);
        redraw();
    }
}

void Store::buyDefense()
{
    // Payment has to come first, because `RewardDefense` raises the level without charging for it.
    if (!DefenseLevel::pay())
        return;
    RewardDefense();
    AudioManager::Instance->PlayUpgrade();
    DefenseLevel::celebrateAt(*effectPos);
}

void Store::RewardDefense()
{
    DefenseLevel::raise();
    redraw();
}

int Store::getMedicalPrice() const
{
    // The product is formed in 64 bits: 3 kits at 1,000,000,000 make 3,000,000,000, which would
    // overflow an int before `saturated` could act.
    return saturated(std::int64_t(kitsToBuy) * int(GameR::propManager->getMedical().price));
}

int Store::getUpgradePrice()
{
    return DefenseLevel::nextPrice();
}

} // namespace kf
