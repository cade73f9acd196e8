/*
 * Fills the sliders and labels from the look settings, and writes a moved slider straight back to
 * its GameR value. Slider positions and settings are on different scales, so LookSliders converts
 * in both directions. Buying defense goes through the coin shop and ends with a redraw of the
 * whole page.
 */
#include "game/ui/menu/missions/OptionsPage.h"

#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/ui/framework/LookSliders.h"
#include "game/ui/menu/dialogs/Shop.h"

#include <fmt/core.h>

namespace kf {

void OptionsPage::show()
{
    // Both settings are read before a slider is set, so the labels show these values even if
    // setting a slider runs its change handler.
    const float sensitivitySet = GameR::sensitivityValue;
    const float smoothSpeedSet = GameR::smoothSpeed;
    sensitivity->setValue(LookSliders::toSlider(sensitivitySet));
    smoothSpeedSlider->setValue(LookSliders::toSlider(smoothSpeedSet));
    sensitivityValue->text = "Adjust Sensitivity:" + toText(sensitivitySet);
    smoothSpeedLabel->text = "Smooth Speed:" + toText(smoothSpeedSet);
    defense->text = "Defense:" + toText(profile().getDefense());
}

void OptionsPage::SensitivityChange()
{
    GameR::sensitivityValue = LookSliders::toSetting(sensitivity->value());
    sensitivityValue->text = fmt::format("Adjust Sensitivity:{:.2f}", GameR::sensitivityValue);
}

void OptionsPage::SmoothSpeedChange()
{
    GameR::smoothSpeed = LookSliders::toSetting(smoothSpeedSlider->value());
    smoothSpeedLabel->text = fmt::format("Smooth Speed:{:.2f}", GameR::smoothSpeed);
}

void OptionsPage::buyDefense()
{
    // Text that does not parse counts as 0, and anything below 1 never reaches the shop.
    const int wanted = parseInt(input->text).value_or(0);
    const int paid = wanted < 1 ? 0 : Shop::Buy(wanted, 1, true);
    if (paid < 1)
        return;
    profile().setDefense(profile().getDefense() + float(paid));
    show();
}

} // namespace kf
