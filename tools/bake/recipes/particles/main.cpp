/*
 * Paints the particle pictures and writes each as a PNG. A picture is a function from a point to a
 * colour with alpha, listed in `pictures` with its name and size; `bakeParticles` calls it for the
 * points of the image. The shapes come from distance to the centre, bent by noise with fixed
 * seeds, so each bake looks the same.
 */
#include "bake/kit/Output.h"
#include "bake/kit/materials/Texture.h"

#include <algorithm>

namespace kf::bake {

namespace {

// Each picture is painted over -1 to 1 each way, and is clear at its edge.

/// Noise that depends only on the direction from the centre.
float aroundCentre(Vec2 p, int bumps, int seed)
{
    // The angle becomes 0 to 1, with 0.5 to the right. Both 0 and 1 point left, so the noise has
    // to repeat after `bumps` cells, or a seam would show there.
    return Noise::smooth({std::atan2(p.y, p.x) / (2 * Pi) + 0.5f, 0}, bumps, 1, seed);
}

float billows(Vec2 p, int seed)
{
    return Noise::fractal(p / 2.f + 0.5f, 4, seed);
}

/// From dull red through orange and yellow to white.
Color fire(float heat, float alpha)
{
    // Green rises well before blue: at heat 0.4 green is about 0.6 and blue still 0.04, which is
    // orange. At 1 blue reaches 0.9.
    return {1, blend(0.25f, 1.f, heat * 1.15f), blend(0.04f, 0.9f, (heat - 0.4f) / 0.6f), clamp01(alpha)};
}

Color glow(Vec2 p)
{
    // Squaring makes the light fall off faster: halfway out the alpha is 0.25 and not 0.5.
    const float strength = ramp(glm::length(p), 1, 0);
    return {1, 1, 1, strength * strength};
}

Color spark(Vec2 p)
{
    return {1, 1, 1, ramp(glm::length(p), 0.95f, 0.25f)};
}

Color smoke(Vec2 p)
{
    const float lumps = billows(p, 3), radius = glm::length(p);
    // The noise shifts the radius before the fade: with lumps of 0.7, a point at 0.6 counts as
    // 0.42 and is denser. The second ramp ignores the noise and makes sure the edge is clear.
    const float body = ramp(radius + (0.5f - lumps) * 0.9f, 0.85f, 0.15f) * ramp(radius, 1, 0.75f);
    return {Vec3(blend(0.62f, 1.f, lumps * 1.5f - 0.1f)), body};
}

Color fireball(Vec2 p)
{
    const float radius = glm::length(p);
    const float heat = clamp01(0.95f - radius + (billows(p, 8) - 0.5f) * 1.1f);
    return fire(heat, ramp(heat, 0.08f, 0.45f) * ramp(radius, 1, 0.8f));
}

Color flash(Vec2 p)
{
    constexpr float petals = 5;
    const float radius = glm::length(p);
    // Zero sine gives a petal's tip, which happens at 0, 72, 144, 216 and 288 degrees. The
    // absolute value keeps both sides of the angle's jump at the left equal.
    const float petal = 1 - std::abs(std::sin(std::atan2(p.y, p.x) * petals / 2));
    const float reach = 0.3f + 0.5f * petal * (0.6f + 0.4f * aroundCentre(p, 5, 2)) + 0.18f * aroundCentre(p, 40, 5);
    const float heat = clamp01(1.15f - radius / reach);
    return fire(heat, ramp(heat, 0, 0.55f) + 0.3f * glow(p).a);
}

Color splash(Vec2 p)
{
    const float radius = glm::length(p);
    const float reach = 0.25f + 0.45f * aroundCentre(p, 13, 4) * aroundCentre(p, 5, 9) + 0.2f * billows(p, 6);
    const Noise::Cell drop = Noise::cells(p / 2.f + 0.5f, 9, 1);
    // Drops shrink to nothing towards the rim, so none is cut off by the picture's edge.
    const float dropSize = 0.42f * drop.value * ramp(radius, 1, 0.5f);
    const float body = std::max(ramp(radius, reach, reach - 0.14f), ramp(drop.toCentre, dropSize, dropSize - 0.08f));
    return {Vec3(blend(0.6f, 1.f, billows(p, 7) * 1.4f)), body * ramp(radius, 1, 0.9f)};
}

Color chip(Vec2 p)
{
    // The greatest of four slanted distances is below 0.5 only inside all four sides, which gives
    // an uneven chip. Its colour changes along the diagonal, like two facets.
    const float edge = std::max({p.x * 0.9f + p.y * 0.6f, p.y * 0.5f - p.x * 1.2f, -p.y, p.x - p.y * 0.4f});
    return {Vec3(p.x + p.y > 0 ? 0.6f : 1.f), ramp(edge, 0.55f, 0.45f)};
}

constexpr struct {
    const char* name;
    int side;
    Color (*colorAt)(Vec2);
} pictures[] = {{"glow", 64, glow},    {"spark", 32, spark},    {"smoke", 128, smoke}, {"fireball", 128, fireball},
                {"flash", 256, flash}, {"splash", 128, splash}, {"chip", 32, chip}};

void bakeParticles(const Output& output)
{
    for (const auto& picture : pictures) {
        // Image coordinates of 0 to 1 become the -1 to 1 that the painters expect.
        const Image image = paint(picture.side, picture.side, [&](Vec2 uv) { return picture.colorAt(uv * 2.f - 1.f); });
        output.write(std::string("textures/") + picture.name + ".png", image.encodePng());
    }
}

} // namespace

} // namespace kf::bake

int main(int argc, char** argv)
{
    return kf::bake::run(argc, argv, kf::bake::bakeParticles);
}
