/*
 * Sells as many pieces as the player can afford, up to the count asked for, and returns how many
 * were paid. Both buying functions share `payFor` and differ in what they report: `Buy` opens the
 * no-coins dialog on failure, while `Buy2` shows a toast.
 */
#include "game/ui/menu/dialogs/Shop.h"

#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/text/GameStringR.h"
#include "game/ui/framework/ShowMessage.h"
#include "game/ui/match/PlayUI.h"
#include "game/ui/menu/dialogs/NoCoins.h"

#include <algorithm>

namespace kf::Shop {

namespace {

int payFor(int count, int price)
{
    // With 250 coins, a price of 100 and a count of 5, two are paid for. The price is a divisor,
    // so callers rule out zero first.
    const int paid = std::clamp(profile().getCoins() / price, 0, count);
    if (paid > 0) {
        profile().addCoins(-paid * price);
        refreshDisplay();
    }
    return paid;
}

} // namespace

int Buy(int count, int price, bool bMsg)
{
    if (price <= 0 || count <= 0)
        return 0;
    const int paid = payFor(count, price);
    if (paid == 0)
        NoCoins::noCoinsScript->Show(true);
    else if (bMsg)
        ShowMessage::msg->showMsg(GameStringR::fill(GameStringR::buySuccess, paid * price));
    return paid;
}

int Buy2(int count, int price)
{
    if (price <= 0 || count <= 0)
        return 0;
    const int paid = payFor(count, price);
    if (paid == 0)
        ShowMessage::msg->showMsg(GameStringR::noCoins);
    return paid;
}

void refreshDisplay()
{
    // Outside the menu there may be no play screen, and then nothing is refreshed.
    if (GameR::inMenuScene())
        GameR::refreshMenuCoins();
    else if (PlayUI::playUIScript)
        PlayUI::playUIScript->updatePlayData();
}

} // namespace kf::Shop
