#pragma once

#include "engine/scene/Ref.h"

namespace kf {

class Label;
class Slider;

/// The store's page with the look settings, which are saved when a match starts, and the defense points.
class OptionsPage {
public:
    Ref<Slider> sensitivity, smoothSpeedSlider;
    Ref<Label> sensitivityValue, smoothSpeedLabel, defense;
    /// The typed number of points to buy.
    Ref<Label> input;

    void show();
    void SensitivityChange();
    void SmoothSpeedChange();
    /// As many of the typed points as the coins pay for, at a coin each.
    void buyDefense();
};

} // namespace kf
