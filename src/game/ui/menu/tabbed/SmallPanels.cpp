/*
 * Runs four small dialogs, each of which reads the pressed button's name from `BtnClick` and
 * closes on the one it knows. The settings apply sound at once but sensitivity only on "OK".
 */
#include "game/ui/menu/tabbed/SmallPanels.h"

#include "engine/widgets/Slider.h"
#include "game/core/GameR.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/tabbed/NewPGiftUI.h"

namespace kf {

namespace {

/// The slider's left end; a sensitivity of 0 would freeze the view.
constexpr float leastSensitivity = 0.01f;

float sensitivityOnSlider()
{
    // Shifts the value so that the slider starts at 0; whatever lies above its right end shows as
    // 1.
    return clamp01(GameR::sensitivityValue - leastSensitivity);
}

} // namespace

void SettingUI::ShowSetting()
{
    open();
    sensitivity->setValue(sensitivityOnSlider());
    setSound(GameR::bSound);
}

void SettingUI::setSound(bool on)
{
    GameR::bSound = on;
    soundOn->setActive(on);
    soundOff->setActive(!on);
}

void SettingUI::SettingBtnResponse()
{
    const std::string& name = BtnClick::btnname;
    if (name == "MOff" || name == "MOn") {
        // "MOff" turns the sound on and "MOn" turns it off.
        setSound(name == "MOff");
    } else if (name == "OK") {
        // The pause screen can set more than this slider reaches.
        const bool moved = sensitivity->value() != sensitivityOnSlider();
        // An untouched slider keeps the old value: 1.5 shows as 1 and stays 1.5, where reading the
        // slider back would cut it to 1.01.
        GameR::SetSensitivityValue(moved ? sensitivity->value() + leastSensitivity : GameR::sensitivityValue);
        close();
    }
}

void KeFu::KeFuBtnResponse()
{
    if (BtnClick::btnname == "OK")
        close();
}

void Exchange::ExchangeBtnResponse()
{
    if (BtnClick::btnname == "OK")
        close();
}

void ShopCoinsUI::ShopCoinsBtnResponse()
{
    if (BtnClick::btnname != "Close")
        return;
    close();
    NewPGiftUI::newpGiftUIScript->ShowNewPGiftUI(true);
}

} // namespace kf
