#include "engine/render/passes/View.h"

#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace kf::render {

namespace {

/// An overlay has the front of the depth buffer to itself: it needs no clearing, and what it hides is never shaded.
constexpr float overlayDepth = 0.1f;

} // namespace

View View::of(const Camera& camera)
{
    const Pose eye{camera.object().position(), camera.object().rotation()};
    const Vec2 edge = camera.halfExtent() * camera.nearClip;
    const Mat4 lens = glm::frustumLH_NO(-edge.x, edge.x, -edge.y, edge.y, camera.nearClip, camera.farClip);
    return {lens * glm::inverse(eye.matrix()), eye, camera.mask,
            camera.overlay ? Vec2(0, overlayDepth) : Vec2(overlayDepth, 1)};
}

} // namespace kf::render
