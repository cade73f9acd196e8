#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace kf {

/// Spins its object about one of its own axes.
class Fan : public Component {
public:
    /// Radians a second.
    float m_Speed = 10;

protected:
    explicit Fan(Vec3 axis) : axis(axis) { }

private:
    void onStep() override;

    Vec3 axis;
};

/// Picks a speed of 1 to 2 times `factor` whenever it is enabled.
class FanRotate1 : public Fan {
public:
    FanRotate1() : Fan(Axis::forward) { }

    float factor = 2;

private:
    void onEnable() override;
};

class FanRotate2 : public Fan {
public:
    FanRotate2() : Fan(Axis::right) { }
};

class FanRotate3 : public Fan {
public:
    FanRotate3() : Fan(Axis::up) { }
};

/// Turns its object about its forward axis.
class Rotate : public Component {
public:
    /// Degrees a second.
    float rotateSpeed = 10;

private:
    void onFrame() override;
};

} // namespace kf
