#pragma once

#include "game/ui/framework/Dialog.h"

namespace kf {

class Slider;

/// The sound switch and the look sensitivity.
class SettingUI : public Dialog {
public:
    static inline Ref<SettingUI> settingUIScript;

    Ref<Object> soundOn, soundOff;
    Ref<Slider> sensitivity;

    SettingUI() : Dialog(GameState::SETTING) { }

    void ShowSetting();
    void SettingBtnResponse();

private:
    void onCreate() override { settingUIScript = this; }
    void setSound(bool on);
};

/// The help panel.
class KeFu : public Dialog {
public:
    static inline Ref<KeFu> keFuScript;

    KeFu() : Dialog(GameState::KEFU) { }

    void ShowKeFu() { open(); }
    void KeFuBtnResponse();

private:
    void onCreate() override { keFuScript = this; }
};

/// The panel about gift codes. It takes none.
class Exchange : public Dialog {
public:
    static inline Ref<Exchange> exchangeScript;

    Exchange() : Dialog(GameState::EXCHANGE) { }

    void ShowExchange() { open(); }
    void ExchangeBtnResponse();

private:
    void onCreate() override { exchangeScript = this; }
};

/// Tells where coins come from, and offers the new player's gift as it closes.
class ShopCoinsUI : public Dialog {
public:
    static inline Ref<ShopCoinsUI> shopCoinsUIScript;

    ShopCoinsUI() : Dialog(GameState::SHOPCOINS) { }

    void ShowShopCoins() { open(); }
    void ShopCoinsBtnResponse();

private:
    void onCreate() override { shopCoinsUIScript = this; }
};

} // namespace kf
