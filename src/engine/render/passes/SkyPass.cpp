/*
 * Builds a tiling cloud picture from layers of noise at the first draw, then paints the sky with
 * one triangle that has no vertex data. It relies on the depth test left on by the solid surfaces
 * drawn before it.
 */
#include "engine/render/passes/SkyPass.h"

#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/device/Pictures.h"
#include "engine/scene/Time.h"

#include <glm/common.hpp>

namespace kf::render {

namespace {

constexpr int cloudSide = 256;
/// Of the cloud picture, each second.
constexpr float cloudDrift = 0.0012f;

/// Adds smooth noise that repeats after `cells` bumps each way.
void addOctave(std::vector<float>& field, int cells, float strength, RandomStream& random)
{
    std::vector<float> lattice(cells * cells);
    for (float& value : lattice)
        value = random.real(-strength, strength);
    // The mask wraps the index, so with 8 cells column 8 reads column 0 and the picture tiles
    // without a seam. This works only while cells is a power of two.
    const auto at = [&](int x, int y) { return lattice[(y & (cells - 1)) * cells + (x & (cells - 1))]; };
    const int cellSide = cloudSide / cells;
    for (int y = 0; y < cloudSide; ++y) {
        for (int x = 0; x < cloudSide; ++x) {
            const int column = x / cellSide, row = y / cellSide;
            // Smoothstep flattens the slope at the lattice points, which would otherwise show as
            // creases.
            const Vec2 share = glm::smoothstep(0.f, float(cellSide), Vec2(x % cellSide, y % cellSide));
            field[y * cloudSide + x] +=
                glm::mix(glm::mix(at(column, row), at(column + 1, row), share.x),
                         glm::mix(at(column, row + 1), at(column + 1, row + 1), share.x), share.y);
        }
    }
}

/// The thickness of the clouds, around one half.
Image cloudPicture()
{
    // The fixed seed gives the same clouds in each run.
    RandomStream random(11);
    std::vector<float> field(cloudSide * cloudSide, 0.5f);
    float strength = 0.3f;
    // Runs with 8, 16, 32, 64 and 128 cells. The strengths add up to about 0.6, more than the 0.5
    // there is on either side of the middle, hence the clamp below.
    for (int cells = 8; cells < cloudSide; cells *= 2, strength *= 0.52f)
        addOctave(field, cells, strength, random);
    Image image{cloudSide, cloudSide, std::vector<std::uint8_t>(field.size() * 4, 255)};
    // Red alone carries the thickness; the other channels stay at 255.
    for (std::size_t i = 0; i < field.size(); ++i)
        image.rgba[4 * i] = std::uint8_t(255 * clamp01(field[i]));
    return image;
}

} // namespace

void SkyPass::draw(const Camera& camera, const Sky& sky)
{
    if (!program) {
        program.emplace("sky");
        clouds.emplace(cloudPicture());
    }
    const Object& eye = camera.object();
    const Vec2 extent = camera.halfExtent();
    // Scaled by the half extent at distance 1, these columns turn a screen position from -1 to 1
    // into a direction in the world.
    const Vec3 axes[] = {eye.right() * extent.x, eye.up() * extent.y, eye.forward()};

    program->use();
    glUniformMatrix3fv(program->uniform("screenToWorld"), 1, false, &axes[0].x);
    glUniform3fv(program->uniform("zenith"), 1, &sky.zenith.r);
    glUniform3fv(program->uniform("horizon"), 1, &sky.horizon.r);
    glUniform1f(program->uniform("cloudCover"), sky.clouds);
    // The whole part can be dropped because the picture tiles: it wraps about every 833 seconds,
    // and the number stays small enough to be precise.
    glUniform1f(program->uniform("cloudDrift"), glm::fract(Time::now() * cloudDrift));
    bindTexture(Unit::Picture, pictures.tiled(&*clouds));
    glDepthMask(false);
    // Core OpenGL wants a vertex array bound even when the vertices have no attributes.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace kf::render
