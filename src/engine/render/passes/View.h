#pragma once

#include "engine/scene/Object.h"

namespace kf {
class Camera;
}

namespace kf::render {

/// Where a picture is taken from.
struct View {
    static View of(const Camera& camera);

    Mat4 toClip{1};
    Pose eye;
    LayerMask mask = AllLayers;
    /// The slice of the depth buffer that it draws into.
    Vec2 depthRange{0, 1};

    bool shows(const Component& component) const { return mask & maskOf(component.object().layer); }
};

} // namespace kf::render
