/*
 * Declares a shop page around a fixed table of bundles, where a bundle's position decides which
 * button sells it. `ShopBtnResponse` looks the bundle up, charges its price and grants its pack.
 */
#pragma once

#include "engine/scene/Object.h"
#include "game/ui/menu/tabbed/Pack.h"

namespace kf {

/// The page that sells bundles of props.
class ShopUI : public Component {
public:
    struct Bundle {
        // Pays for the whole pack, not for each prop in it.
        int price;
        // The bundles leave `coins` at 0, so granting one adds no coins.
        Pack pack;
    };
    /// Sold by the buttons "buy1" to "buy4".
    static constexpr Bundle bundles[] = {
        {20000, {.grade = 2, .grenades = 10, .gloves = 5, .armors = 5, .decoys = 5, .medicalKits = 10}},
        {15000, {.grade = 1, .grenades = 10, .gloves = 5, .armors = 5, .decoys = 5, .medicalKits = 10}},
        {10000, {.grade = 0, .grenades = 10, .gloves = 5, .armors = 5, .decoys = 5, .medicalKits = 10}},
        {5000, {.grade = 0, .grenades = 5, .gloves = 2, .armors = 2, .decoys = 2, .medicalKits = 5}},
    };

    // Set in `onCreate`, so it can't be used before the page has been created.
    static inline Ref<ShopUI> shopUIScript;

    Ref<Object> shopObj;

    void ShowShop(bool bShow) { shopObj->setActive(bShow); }
    void ShopBtnResponse();

private:
    void onCreate() override { shopUIScript = this; }
    void onDestroy() override;
};

} // namespace kf
