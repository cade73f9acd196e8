#pragma once

#include "engine/scene/Ref.h"

namespace kf {

class Label;
class Object;
class Slider;
class Sprite;

/// The numbers and marks on the heads-up display.
class HudCounters {
public:
    Ref<Label> gunClip, medicalCount, coinsCount, eggCount, gCount, killCount, task, bloodLabel;
    /// Each sits under a parent of its own, which only some modes show.
    Ref<Label> curLevel, leftTime, taskname;
    Ref<Slider> bloodSlider;
    /// Marks of a sniper gun.
    Ref<Object> sniperShot, snperIcon;
    /// They blink when the player has none left.
    Ref<Sprite> medicalSS, eggSS, gSS, clipSS;

    void refresh();
    /// Once a frame.
    void blinkEmpties();

private:
    void refreshSupplies();
    void refreshProgress();
    void refreshTask();

    /// The last blinks of the clips or grenades, the decoy and the medical kit.
    float timeS = 0, timeS2 = 0, timeS3 = 0;
};

} // namespace kf
