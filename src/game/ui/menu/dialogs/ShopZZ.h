#pragma once

#include "game/ui/menu/dialogs/SharedDialog.h"

namespace kf {

/// The coin shop: free coins for a video.
class ShopZZ : public SharedDialog {
public:
    static inline Ref<ShopZZ> shopZZScript;

    ShopZZ();

    void ShowShop(bool show);
    void UpdateShop();
    void ResponseShopBtn();
    void Reward();

private:
    void onCreate() override { shopZZScript = this; }
    void restoreBannerAndMusic() const;
};

} // namespace kf
