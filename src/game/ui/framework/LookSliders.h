#pragma once

/// How the settings screens map a look setting, 0.02 to 2.02, onto a slider.
namespace kf::LookSliders {

constexpr float toSetting(float slider)
{
    return (slider + 0.01f) * 2;
}

constexpr float toSlider(float setting)
{
    return setting * 0.5f - 0.01f;
}

} // namespace kf::LookSliders
