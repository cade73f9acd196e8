#pragma once

#include "engine/scene/Component.h"

namespace kf {

/// Slides the picture over its object's mesh once, so that copies of one thing do not look alike.
class ShiftUV : public Component {
public:
    bool random_U = false;
    bool random_V = false;
    float U_Offset = 0;
    float V_Offset = 0;

private:
    void onCreate() override;
};

} // namespace kf
