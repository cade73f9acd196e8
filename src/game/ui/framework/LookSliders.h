#pragma once

#include "game/core/GameR.h"

namespace kf {
class Label;
class Slider;
} // namespace kf

/// How the settings screens map a look setting, 0.02 to 2.02, onto a slider, and keep it.
namespace kf::LookSliders {

constexpr float toSetting(float slider)
{
    return (slider + 0.01f) * 2;
}

constexpr float toSlider(float setting)
{
    return setting * 0.5f - 0.01f;
}

/// Puts `setting` on the slider and, as it stands, in the label. Setting the slider can report like a move of it, which
/// writes the label with two decimals, so the label is written after.
void show(float setting, Slider& slider, Label& label);
/// The setting that the slider gives, also written in the label with two decimals.
float take(const Slider& slider, Label& label);

/// A slider changes a setting in memory only; the screens that own one save both settings as they stand at the moment
/// of their choosing.
inline void save()
{
    GameR::SetSensitivityValue(GameR::sensitivityValue);
    GameR::SetSmoothSpeed(GameR::smoothSpeed);
}

} // namespace kf::LookSliders
