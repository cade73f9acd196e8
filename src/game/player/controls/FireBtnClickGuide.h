#pragma once

#include "game/player/controls/FireBtnClick.h"

namespace kf {

/// On the tutorial's fire button, whose press also moves the tutorial on.
class FireBtnClickGuide : public FireBtnClick {
    void onPressed() override;
};

} // namespace kf
