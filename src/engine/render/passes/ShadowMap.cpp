/*
 * Fits an orthographic view along the sunlight around the casters and keeps their depth in a
 * texture. The order is cover, which sets the view, then the draws between beginDrawing and
 * endDrawing; lookup and texelSize describe the result to the shaders.
 */
#include "engine/render/passes/ShadowMap.h"

#include "engine/math/Bounds.h"
#include "engine/render/MeshRenderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace kf::render {

namespace {

constexpr int side = 2048;
/// The rim stays clear, so all that lies outside the map is in the sun.
constexpr int rim = 1;
/// The share of the vertices that may lie beyond each side: the far corners of a ground plane, say.
constexpr float strayShare = 0.004f;
constexpr float sideMargin = 5;
// Wider than at the sides, as depth costs no texels: casters cut off as strays along the light
// still fall between the planes.
constexpr float depthMargin = 60;

// Gives the vertices in the sun's space. Materials and surfaces pair up by index, so a caster may
// not have more materials than its mesh has surfaces.
std::vector<Vec3> pointsOf(std::span<MeshRenderer* const> casters, const Mat4& toSun, bool lightmappedOnly)
{
    std::vector<Vec3> points;
    for (const MeshRenderer* caster : casters) {
        const Mat4 place = toSun * caster->object().pose().matrix();
        for (std::size_t i = 0; i < caster->materials.size(); ++i) {
            if (lightmappedOnly && !caster->materials[i].lightmap)
                continue;
            for (const Vertex& vertex : caster->mesh()->surfaces.at(i).vertices)
                points.emplace_back(place * Vec4(vertex.position, 1));
        }
    }
    return points;
}

Bounds boundsWithoutStrays(std::vector<Vec3> points)
{
    Bounds bounds{Vec3(0), Vec3(0)};
    // Of 1000 points 4 are strays, so ranks 4 and 995 set the bounds on each axis; below 250
    // points none are dropped.
    const auto strays = std::size_t(points.size() * strayShare);
    for (int axis = 0; axis < 3 && !points.empty(); ++axis) {
        const auto ranked = [&](std::size_t rank) {
            std::ranges::nth_element(points, points.begin() + rank, {}, [axis](Vec3 point) { return point[axis]; });
            return points[rank][axis];
        };
        bounds.low[axis] = ranked(strays);
        bounds.high[axis] = ranked(points.size() - 1 - strays);
    }
    return bounds;
}

} // namespace

ShadowMap::ShadowMap()
{
    bindTexture(Unit::ShadowMap, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    setSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Lookups return the result of a comparison, which linear filtering can blend into softer
    // edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void ShadowMap::cover(std::span<MeshRenderer* const> casters, Vec3 towardSun)
{
    sunView.eye.rotation = lookRotation(-towardSun);
    const Mat4 toSun = glm::inverse(sunView.eye.matrix());
    std::vector<Vec3> points = pointsOf(casters, toSun, true);
    if (points.empty())
        points = pointsOf(casters, toSun, false);
    // With no points at all the margin still gives the box a size, so the projection does not
    // divide by zero.
    const Bounds box = boundsWithoutStrays(std::move(points)).grown(Vec3(sideMargin));
    sunView.toClip =
        glm::orthoLH_NO(box.low.x, box.high.x, box.low.y, box.high.y, box.low.z - depthMargin, box.high.z + depthMargin)
        * toSun;
    // The longer side counts: 100 metres across gives about 0.05 per texel.
    texel = std::max(box.size().x, box.size().y) / side;
}

void ShadowMap::beginDrawing() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    glViewport(0, 0, side, side);
    glDepthMask(true);
    // Clears before the scissor is on, so the rim gets the farthest depth too and no caster
    // overwrites it. Lookups outside are clamped to it.
    glClear(GL_DEPTH_BUFFER_BIT);
    glScissor(rim, rim, side - 2 * rim, side - 2 * rim);
    glEnable(GL_SCISSOR_TEST);
    // Pushes the stored depth away from the sun, more so on steep faces, against surfaces shading
    // themselves.
    glPolygonOffset(1, 4);
    glEnable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::endDrawing() const
{
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Mat4 ShadowMap::lookup() const
{
    // Clip space runs from -1 to 1 and the texture from 0 to 1: halving and adding 0.5 turns -1
    // into 0 and 1 into 1.
    return Pose{.position = Vec3(0.5f), .scale = Vec3(0.5f)}.matrix() * sunView.toClip;
}

} // namespace kf::render
