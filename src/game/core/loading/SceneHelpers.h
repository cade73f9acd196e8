#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace kf {

/// Sets the frame rate that the game asks for.
class MaxFPS : public Component {
public:
    int maxFPS = 60;

private:
    void onEnable() override;
};

/// Undoes the stretch that a screen of another shape than 800x480 gives to its object.
class SFY : public Component {
    void onStart() override;
};

/// A mark with no behaviour.
class FM : public Component { };

namespace ToolsR {
inline float Distance2Pos(Vec3 a, Vec3 b)
{
    return horizontalDistance(a, b);
}
} // namespace ToolsR

} // namespace kf
