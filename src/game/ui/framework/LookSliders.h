#pragma once

#include "game/core/GameR.h"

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

/// A slider changes a setting in memory only; the screens that own one save both settings as they stand at the moment
/// of their choosing.
inline void save()
{
    GameR::SetSensitivityValue(GameR::sensitivityValue);
    GameR::SetSmoothSpeed(GameR::smoothSpeed);
}

} // namespace kf::LookSliders
