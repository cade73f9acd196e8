/*
 * Sells the bundles: the button's number picks one, and its pack is granted only after `Shop::Buy`
 * reports a purchase.
 */
#include "game/ui/menu/tabbed/pages/ShopUI.h"

#include "engine/platform/Log.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/dialogs/Parts.h"
#include "game/ui/menu/dialogs/Shop.h"

namespace kf {

void ShopUI::onDestroy()
{
    Log::info("Weapon UI Destroy");
}

void ShopUI::ShopBtnResponse()
{
    const auto number = Parts::numberOf(BtnClick::btnname, "buy", int(std::size(bundles)));
    if (!number)
        return;
    // Buttons count from 1, so "buy3" takes `bundles[2]`, at 10000.
    const Bundle& bundle = bundles[*number - 1];
    if (Shop::Buy(1, bundle.price, true) > 0)
        bundle.pack.grant();
}

} // namespace kf
