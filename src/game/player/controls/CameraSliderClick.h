#pragma once

#include "game/player/controls/HeldFlag.h"

namespace kf {

/// On the zoom slider, which lies in the joystick's zone.
class CameraSliderClick : public HeldFlag {
public:
    static inline bool bClickCameraSlider = false;

    CameraSliderClick() : HeldFlag(bClickCameraSlider) { }
};

} // namespace kf
