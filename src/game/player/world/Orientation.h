#pragma once

#include "engine/scene/Component.h"

namespace kf {

class Camera;

/// Turns its object to the camera, and spins it in the plane of the view.
class BBFull : public Component {
public:
    /// With none, the camera named "MainCamera" when it starts; without one it never turns.
    Ref<Camera> Camera_;
    /// Degrees, and degrees a second.
    float Rot_ = 0;
    float RotSpeed_ = 0;

private:
    void onStart() override;
    void onFrame() override;
};

/// Pins its object to its parent's origin.
class KeepPos : public Component {
    void onFrame() override;
};

/// Turns a figure on show. A tap on it stops the turning; the next one resumes it the other way round.
class AutoRotateObject : public Component {
public:
    int dir = 1;
    bool rotating = false;

private:
    void onStart() override;
    void onFrame() override;
    bool clicked() const;
};

} // namespace kf
