/*
 * Converts between a look setting and its slider position, and keeps the label in step.
 */
#include "game/ui/framework/LookSliders.h"

#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

#include <fmt/core.h>

namespace kf::LookSliders {

void show(float setting, Slider& slider, Label& label)
{
    slider.setValue(toSlider(setting));
    label.text = toText(setting);
}

float take(const Slider& slider, Label& label)
{
    // A slider at 0.25 gives 0.52.
    const float setting = toSetting(slider.value());
    label.text = fmt::format("{:.2f}", setting);
    return setting;
}

} // namespace kf::LookSliders
