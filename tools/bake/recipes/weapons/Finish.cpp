/*
 * Paints the surface pictures for weapon parts and turns them into materials. Each painter maps a
 * point of the picture to a colour by layering noise at several scales, and `make` picks the
 * painter, gloss and tile size for a kind of stuff. Indexing the palette calls `make` once per
 * kind and returns the stored material after that.
 */
#include "Finish.h"

#include "bake/kit/materials/Texture.h"

namespace kf::bake {
namespace {

constexpr int PictureSize = 128;

Color scuffedMetal(Vec2 uv)
{
    // The ramp keeps just the peaks of the stretched noise, and the second factor gathers these
    // scratches into patches.
    const float scratches = ramp(Noise::smooth(uv, 7, 64, 2), 0.8f, 0.95f) * Noise::smooth(uv, 5, 5, 3);
    return grey(0.74f + 0.18f * Noise::fractal(uv, 4, 1) + 0.04f * Noise::smooth(uv, 64, 64, 4) + 0.2f * scratches);
}

Color stippledPolymer(Vec2 uv)
{
    return grey(0.78f + 0.14f * Noise::fractal(uv, 3, 5) + 0.08f * Noise::smooth(uv, 64, 64, 6));
}

Color varnishedWood(Vec2 uv)
{
    // Bending the coordinates before the grain is sampled makes its lines waver.
    const Vec2 warped = uv + Vec2(0, 0.07f * Noise::smooth(uv, 2, 3, 7));
    const float grain = 0.6f * Noise::smooth(warped, 2, 22, 8) + 0.4f * Noise::smooth(warped, 6, 60, 9);
    return blend(rgb(0x94806e), Colors::white, grain * 1.3f);
}

Color camouflage(Vec2 uv)
{
    // An edge only 0.02 wide gives crisp blotches. Later ones cover earlier ones, and the higher
    // edge of 0.63 makes the darkest the rarest.
    const auto patch = [&](int seed, float edge) { return ramp(Noise::fractal(uv, 5, seed, 3), edge, edge + 0.02f); };
    Color cloth = blend(rgb(0x77825a), rgb(0xa59d76), patch(10, 0.55f));
    cloth = blend(cloth, rgb(0x505f42), patch(11, 0.55f));
    cloth = blend(cloth, rgb(0x4a4234), patch(12, 0.63f));
    return shaded(cloth, 0.9f + 0.16f * Noise::smooth(uv, 64, 64, 13));
}

} // namespace

Material Palette::operator[](Stuff stuff)
{
    if (!made.contains(stuff))
        made[stuff] = make(stuff);
    return made[stuff];
}

Material Palette::make(Stuff stuff)
{
    const auto picture = [](Color (*colorAt)(Vec2)) { return paint(PictureSize, PictureSize, colorAt); };
    switch (stuff) {
    case Stuff::Metal:
        return model.material({.name = "Metal", .gloss = 0.32f}, picture(scuffedMetal), 0.13f);
    case Stuff::Polymer:
        return model.material({.name = "Polymer", .gloss = 0.12f}, picture(stippledPolymer), 0.09f);
    case Stuff::Wood:
        return model.material({.name = "Wood", .gloss = 0.25f}, picture(varnishedWood));
    case Stuff::Cloth:
        return model.material({.name = "Cloth"}, picture(camouflage));
    default:
        return model.material({.name = "Glow", .unlit = true});
    }
}

} // namespace kf::bake
