#pragma once

#include "game/player/controls/HeldFlag.h"

namespace kf {

/// On the fire button.
class FireBtnClick : public HeldFlag {
public:
    static inline bool bPressedFireBtn = false;

    FireBtnClick() : HeldFlag(bPressedFireBtn) { }
};

} // namespace kf
