/*
 * Listens for a message that carries a coin amount as text and adds it to the profile.
 */
#include "game/ui/menu/dialogs/Purchase.h"

#include "engine/platform/Text.h"
#include "game/core/Messages.h"
#include "game/core/PlayerR.h"
#include "game/ui/menu/dialogs/Shop.h"

namespace kf {

Purchase::Purchase()
{
    listen(Messages::PayItemByAds, [](const std::string& coins) { PayItemByAds(coins); });
}

void Purchase::PayItemByAds(std::string_view coins)
{
    if (const std::optional<int> amount = parseInt(coins)) {
        profile().addCoins(*amount);
        // Refreshed after the credit, so that the display can pick up the new total.
        Shop::refreshDisplay();
    }
}

} // namespace kf
