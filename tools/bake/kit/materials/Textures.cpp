/*
 * Draws each surface as a function from (u, v) to a colour, which is run once for each pixel. A
 * typical one finds its block or cell, multiplies factors close to 1 for shade, and takes off wear
 * such as joints, streaks and cracks. The helpers work in shares of the tile, except that joints
 * are measured in pixels of a full-size picture. Fixed seeds make each run draw the same picture,
 * and different seeds keep the layers from lining up.
 */
#include "bake/kit/materials/Textures.h"

#include "bake/kit/materials/Texture.h"

namespace kf::bake {

namespace {

using Noise::fractal;
using Noise::smooth;

// Besides the picture size, this is the scale by which blockAt turns shares of a tile into pixels,
// so joint widths in pixels hold just for pictures of this size.
constexpr int Side = 256;
constexpr Color Rust = rgb(0x8a5a3c);

Image painted(const std::function<Color(Vec2)>& colorAt)
{
    return paint(Side, Side, colorAt);
}
/// Turns a pattern into a factor around 1.
float around(float pattern, float spread)
{
    // A pattern of 0.5 changes nothing. With a spread of 0.12 the factor runs from 0.88 to 1.12; a
    // negative spread makes high values dark.
    return 1 + (pattern - 0.5f) * 2 * spread;
}
float grit(Vec2 uv, int seed)
{
    return smooth(uv, 128, 128, seed);
}
// Forty bumps across but two down stretch the noise into upright streaks, and the second noise
// breaks them up.
float streaks(Vec2 uv, int seed)
{
    return ramp(smooth(uv, 40, 2, seed) * fractal(uv, 4, seed + 1), 0.22f, 0.6f);
}
/// Shifts a shade between cool and warm.
Color tempered(Color color, float pattern, float spread)
{
    // Blue moves against red: a pattern of 1 with a spread of 0.04 gives red 1.04 and blue 0.944,
    // which is warm.
    return color * Color(around(pattern, spread), 1, around(pattern, -spread * 1.4f), 1);
}

// Moves a point by at most half of `amount` each way. The shift itself repeats with the tile, so a
// warped pattern still has no seam.
Vec2 warped(Vec2 uv, int bumps, float amount)
{
    return uv + (Vec2(fractal(uv, bumps, 71, 3), fractal(uv, bumps, 72, 3)) - 0.5f) * amount;
}

// The first factor is 1 on a cell border and 0 from 0.016 cells away. The second lets cracks show
// just in patches where other noise is high.
float cracks(Vec2 uv, int seed)
{
    return ramp(Noise::cells(warped(uv, 8, 0.08f), 4, seed).toBorder, 0.016f, 0)
           * ramp(fractal(uv, 3, seed), 0.5f, 0.62f);
}

/// One block of a bond.
struct Block {
    /// The same all over the block.
    float value, secondValue;
    /// Pixels to the nearest joint.
    float toJoint;
    /// Positive along the top edge and negative along the bottom, as light from above falls on it.
    float relief;
    Vec2 inside;
};

// Each row moves by `stagger` of a block more than the one above. Rows times stagger is whole for
// the staggered bonds here (16 * 0.5 = 8, 8 * 0.375 = 3), so the last row meets the first of the
// next tile with the same shift.
Block blockAt(Vec2 uv, int columns, int rows, float stagger)
{
    const float down = glm::fract(uv.y) * float(rows);
    const float across = glm::fract(uv.x + std::floor(down) * stagger / float(columns)) * float(columns);
    const Vec2 inside = glm::fract(Vec2(across, down));
    // A block's size in pixels, 42.7 by 16 for the bricks, so that joints come out equally wide
    // both ways although blocks are not square.
    const Vec2 size = float(Side) / Vec2(columns, rows);
    const Vec2 before = inside * size, after = size - before;
    return {Noise::hash(int(across), int(down), 5), Noise::hash(int(across), int(down), 6),
            std::min({before.x, before.y, after.x, after.y}), ramp(before.y, 4.5f, 1.5f) - ramp(after.y, 5, 1), inside};
}

// The fibres run along u. Callers that need upright grain swap u and v.
float grain(Vec2 uv, int seed)
{
    return smooth(uv, 3, 64, seed) * 0.6f + smooth(uv, 6, 128, seed + 1) * 0.4f;
}

/// Glass set back in a wall: it mirrors the sky, and the lintel shades its top.
Color recessedGlass(Vec2 uv)
{
    // Depends on u + v alone, so the glints are slanting bands.
    const float glint = ramp(smooth({(uv.x + uv.y) / 2, 0}, 9, 1, 191), 0.5f, 0.8f);
    const Color glass = blend(rgb(0x4d6474), rgb(0x1c252e), uv.y + 0.15f - 0.4f * glint);
    return shaded(glass, blend(0.35f, 1.f, ramp(uv.y, 0.14f, 0.22f) * ramp(uv.x, 0.09f, 0.15f)));
}

/// 1 on `count` evenly spaced lines, the two borders included.
float lines(float at, float count, float halfWidth)
{
    // Measures how far `at` is from the nearest multiple of 1 / (count - 1): a count of 3 gives
    // lines at 0, 0.5 and 1. The count must be at least 2.
    return ramp(std::abs(glm::fract(at * (count - 1) + 0.5f) - 0.5f) / (count - 1), halfWidth + 0.006f, halfWidth);
}

} // namespace

Image Textures::concrete()
{
    return painted([](Vec2 uv) {
        const Block panel = blockAt(uv, 1, 2, 0);
        // Pixels to the nearest of sixteen holes, one in the middle of each 64-pixel square.
        const float toHole = glm::length((glm::fract(uv * 4.f) - 0.5f) * float(Side / 4));
        const float stain = streaks(uv, 3) * (1 - panel.inside.y * 0.7f);
        // The four shares add up to 0.97 at most, so the tone below never turns negative.
        const float wear = 0.3f * ramp(panel.toJoint, 1.6f, 0.3f) + 0.3f * ramp(toHole, 2.4f, 1) + 0.17f * stain
                           + 0.2f * cracks(uv, 9);
        const float tone =
            around(fractal(uv, 4, 1, 5), 0.12f) * around(grit(uv, 2), 0.03f) * around(panel.value, 0.03f);
        return tempered(grey(0.9f * tone * (1 - wear)), stain + 0.4f, 0.02f);
    });
}

Image Textures::plaster()
{
    return painted([](Vec2 uv) {
        // The narrow range gives the flakes a hard edge, unlike the soft blotches.
        const float flaked = ramp(fractal(uv, 5, 14, 5), 0.66f, 0.68f);
        const float wear = 0.09f * streaks(uv, 12) + 0.1f * flaked + 0.16f * cracks(uv, 13);
        return grey(0.92f * around(fractal(uv, 3, 11, 5), 0.1f) * around(grit(uv, 2), 0.025f) * (1 - wear));
    });
}

Image Textures::slabs()
{
    return painted([](Vec2 uv) {
        const Block slab = blockAt(uv, 2, 2, 0);
        const float blotch = fractal(uv, 5, 21, 5);
        // Two ramps on one distance: a thin dark joint, and dirt that reaches 12 pixels into the
        // slab where the blotches are strong.
        const float wear = 0.36f * ramp(slab.toJoint, 1.5f, 0.3f) + 0.16f * ramp(slab.toJoint, 12, 0) * blotch
                           + 0.26f * cracks(uv, 22) + 0.09f * ramp(blotch, 0.56f, 0.7f);
        return grey(0.9f * around(slab.value, 0.05f) * around(blotch, -0.08f) * around(grit(uv, 23), 0.05f)
                    * (1 - wear));
    });
}

Image Textures::bricks()
{
    return painted([](Vec2 uv) {
        const Block brick = blockAt(uv, 6, 16, 0.5f);
        const float tone = around(brick.value, 0.13f) * (1 + 0.06f * brick.relief) * around(grit(uv, 31), 0.05f);
        const Color face = tempered(grey(0.82f * tone), brick.secondValue, 0.04f);
        const float weather = around(fractal(uv, 3, 32), 0.14f) * (1 - 0.12f * streaks(uv, 33));
        // Weather comes after the mix of mortar and face, so streaks run on across the joints.
        return shaded(blend(Color(0.84f, 0.98f, 1, 1), face, ramp(brick.toJoint, 0.4f, 1.6f)), weather);
    });
}

Image Textures::masonry()
{
    return painted([](Vec2 uv) {
        const Block stone = blockAt(warped(uv, 12, 0.018f), 4, 8, 0.375f);
        // Adding the stone's own value moves the noise, so that neighbouring stones do not share
        // one continuous pattern. The same noise widens the joint below, from 1.4 to 3.4 pixels.
        const float rough = fractal(uv + stone.value, 16, 41);
        const float tone = around(stone.value, 0.11f) * around(rough, 0.16f) * (1 + 0.13f * stone.relief);
        const float joint = blend(0.52f, 1.f, ramp(stone.toJoint, 0.2f, 1.4f + 2 * rough));
        return tempered(grey(0.86f * tone * joint * (1 - 0.12f * streaks(uv, 42))), stone.secondValue, 0.035f);
    });
}

Image Textures::cobbles()
{
    return painted([](Vec2 uv) {
        const Noise::Cell stone = Noise::cells(warped(uv, 8, 0.02f), 7, 51);
        const float dome = blend(0.7f, 1.f, ramp(stone.toBorder, 0, 0.06f)) * (1.05f - 0.16f * stone.toCentre);
        const float tone = around(stone.value, 0.07f) * around(fractal(uv, 16, 52), 0.1f);
        // Draws a second value out of the first, so that warmth does not simply follow brightness:
        // 0.5 gives 0.5, but 0.6 gives 0.2.
        return tempered(grey(0.88f * dome * tone), glm::fract(stone.value * 7), 0.03f);
    });
}

Image Textures::rock()
{
    return painted([](Vec2 uv) {
        const Noise::Cell face = Noise::cells(warped(uv, 4, 0.16f), 5, 61);
        // Few bumps across and many down make layers that lie flat, slightly bent by the warp.
        const float strata = smooth(warped(uv, 4, 0.08f), 3, 36, 62);
        const float tone = around(face.value, 0.09f) * around(strata, 0.1f) * around(fractal(uv, 8, 63, 5), 0.2f);
        return grey(0.84f * tone * blend(0.72f, 1.f, ramp(face.toBorder, 0, 0.04f)));
    });
}

Image Textures::dirt()
{
    return painted([](Vec2 uv) {
        const Noise::Cell pebble = Noise::cells(uv, 36, 81);
        const float patch = fractal(uv, 4, 82, 6);
        // About 22 of 100 cells hold a pebble. Below, its value sets its shade too, from 24%
        // darker at 0 to about 18% lighter at 0.22.
        const float stone = pebble.value < 0.22f ? ramp(pebble.toCentre, 0.34f, 0.2f) : 0;
        const float tone =
            around(patch, 0.15f) * around(grit(uv, 83), 0.07f) * (1 + stone * (pebble.value * 1.9f - 0.24f));
        return tempered(grey(0.86f * tone * (1 - 0.16f * cracks(uv, 84))), patch, -0.03f);
    });
}

Image Textures::drifts()
{
    return painted([](Vec2 uv) {
        const Vec2 bent = warped(uv, 3, 0.22f);
        // Whole numbers of waves, 14 down and 3 across, let the ripples meet at the tile's
        // borders.
        const float ripple = std::sin((bent.y * 14 + bent.x * 3) * 2 * Pi) * fractal(uv, 3, 92);
        return grey(0.92f * (1 + 0.045f * ripple) * around(fractal(uv, 4, 91, 5), 0.07f)
                    * around(grit(uv, 93), 0.025f));
    });
}

Image Textures::planks()
{
    return painted([](Vec2 uv) {
        // Swapped, so that blockAt's rows become eight upright boards, each 32 pixels wide.
        const Vec2 along{uv.y, uv.x};
        const Block board = blockAt(along, 1, 8, 0.375f);
        // Folding the board about its middle puts four nails on it with one distance: at 0.03 and
        // 0.97 of its length and 0.28 and 0.72 of its width.
        const float toNail = glm::length((glm::abs(board.inside - 0.5f) - Vec2(0.47f, 0.22f)) * Vec2(Side, Side / 8));
        const float wear = 0.5f * ramp(board.toJoint, 1.7f, 0.3f) + 0.45f * ramp(toNail, 2, 1);
        const float tone = around(board.value, 0.1f) * around(grain(along + board.value, 101), 0.16f);
        return tempered(grey(0.86f * tone * (1 - wear)), board.secondValue, 0.03f);
    });
}

Image Textures::crate()
{
    return painted([](Vec2 uv) {
        constexpr float FrameWidth = 0.13f, BraceWidth = 0.085f;
        const Vec2 toEdge = 0.5f - glm::abs(uv - 0.5f);
        const float fromFrame = std::min(toEdge.x, toEdge.y) - FrameWidth;
        // Negative on the brace, which runs from the bottom left to the top right. u + v grows
        // 1.41 times as fast as true distance, hence the factor 0.7 where this is compared with
        // the frame.
        const float fromBrace = std::abs(uv.x + uv.y - 1) - BraceWidth;
        const Block board = blockAt(uv, 1, 6, 0);
        float tone = 0.76f * around(board.value, 0.08f) * around(grain(uv, 121), 0.16f)
                     * blend(0.55f, 1.f, ramp(board.toJoint, 0.3f, 2.2f))
                     * blend(0.55f, 1.f, ramp(std::min(fromFrame, fromBrace * 0.7f), 0, 0.035f));
        // The frame is tested first and so covers the ends of the brace. Its grain turns upright
        // on the left and right sides, with the change on the corner diagonals.
        if (fromFrame < 0)
            tone = 0.92f * around(grain(toEdge.x < toEdge.y ? Vec2(uv.y, uv.x) : uv, 122), 0.13f);
        else if (fromBrace < 0)
            tone = 0.88f * around(grain({uv.x - uv.y, uv.x + uv.y}, 123), 0.13f) * blend(0.7f, 1.f, fromFrame * 60);
        const float nail = ramp(glm::distance(toEdge, Vec2(FrameWidth / 2)), 0.018f, 0.01f);
        return grey(tone * (1 - 0.55f * nail) * around(fractal(uv, 4, 124), 0.1f));
    });
}

Image Textures::paintedMetal()
{
    return painted([](Vec2 uv) {
        const float chip = ramp(fractal(uv, 14, 131, 4), 0.71f, 0.76f);
        // Stretched along lines of equal u + v, so scratches are thin and slanting; the high
        // threshold keeps them rare.
        const float scratch = ramp(smooth({uv.x + uv.y, uv.y}, 100, 5, 132), 0.9f, 0.98f);
        const float tone = around(fractal(uv, 3, 133, 5), 0.09f) * (1 - 0.08f * streaks(uv, 134)) + 0.07f * scratch;
        return blend(grey(0.91f * tone), Rust, chip * 0.4f);
    });
}

Image Textures::corrugated()
{
    return painted([](Vec2 uv) {
        const float rib = glm::fract(uv.x * 8);
        // Four flat parts to a rib, each with one shade. It is applied last, so rust is shaded as
        // well.
        const float facet = rib < 0.14f ? 1.08f : rib < 0.5f ? 0.98f : rib < 0.64f ? 0.66f : 0.86f;
        const float rust = streaks(uv, 141) * 0.3f + ramp(fractal(uv, 6, 142, 5), 0.65f, 0.72f) * 0.45f;
        return shaded(blend(grey(0.92f * around(fractal(uv, 3, 143), 0.08f)), Rust, rust), facet);
    });
}

Image Textures::roofTiles()
{
    return painted([](Vec2 uv) {
        const Block tile = blockAt(uv, 8, 6, 0);
        const float curve = 0.7f + 0.34f * std::sin(tile.inside.x * Pi);
        // Darkest at the top of a tile, as if the row above cast a shadow on it, and gone 30% of
        // the way down.
        const float overlap = blend(0.55f, 1.f, ramp(tile.inside.y, 0, 0.3f));
        const float tone = around(tile.value, 0.1f) * around(fractal(uv, 4, 151), 0.12f);
        return tempered(grey(0.92f * curve * overlap * tone), tile.secondValue, 0.04f);
    });
}

Image Textures::canvas()
{
    return painted([](Vec2 uv) {
        const float weave = (smooth(uv, 128, 24, 161) + smooth(uv, 24, 128, 162)) / 2;
        const float crease = smooth(warped(uv, 3, 0.2f), 3, 9, 163);
        return grey(0.89f * around(weave, 0.08f) * around(crease, 0.07f) * around(fractal(uv, 4, 164), 0.08f));
    });
}

Image Textures::chainLink()
{
    return painted([](Vec2 uv) {
        // Zero on a wire. Five whole waves along both diagonals keep the mesh unbroken from tile
        // to tile.
        const Vec2 toWire = glm::abs(glm::fract(Vec2(uv.x + uv.y, uv.x - uv.y) * 5.f) - 0.5f);
        // The gaps keep the wire's colour and differ in alpha alone, so blending pixels at an edge
        // brings in no foreign colour.
        return Color(Vec3(0.9f * around(fractal(uv, 4, 171), 0.15f)),
                     ramp(std::min(toWire.x, toWire.y), 0.075f, 0.04f));
    });
}

Image Textures::water()
{
    return painted([](Vec2 uv) {
        const Vec2 bent = warped(uv, 5, 0.12f);
        const float swell = smooth(bent, 5, 12, 181) * 0.6f + smooth(bent, 12, 30, 182) * 0.4f;
        const float crest = ramp(Noise::cells(bent, 9, 183).toBorder, 0.07f, 0) * ramp(swell, 0.45f, 0.75f);
        return blend(Color(0.42f, 0.68f, 0.74f, 1) * grey(around(swell, 0.22f)), Colors::white, crest * 0.6f);
    });
}

Image Textures::window()
{
    return paint(Side / 2, Side / 2, [](Vec2 uv) {
        // Two lines are just the borders, which form the frame. Three across and four down add one
        // upright and two crossbars, which makes 2 * 3 panes.
        const float frame =
            std::max({lines(uv.x, 2, 0.06f), lines(uv.y, 2, 0.045f), lines(uv.x, 3, 0.022f), lines(uv.y, 4, 0.012f)});
        return blend(recessedGlass(uv),
                     shaded(rgb(0xcfcabc), around(fractal(uv, 4, 192), 0.15f) * (0.7f + 0.3f * uv.y)), frame);
    });
}

Image Textures::barredWindow()
{
    return paint(Side / 2, Side / 2, [](Vec2 uv) {
        const Color bar = blend(rgb(0xa9adae), Rust, ramp(fractal(uv, 5, 193), 0.45f, 0.7f));
        const Color barred =
            blend(shaded(recessedGlass(uv), 0.75f), bar, std::max(lines(uv.x, 6, 0.017f), lines(uv.y, 4, 0.012f)));
        // Mixed in last, so the frame hides the ends of the bars and the outermost lines.
        return blend(barred, rgb(0x55534e), std::max(lines(uv.x, 2, 0.05f), lines(uv.y, 2, 0.04f)));
    });
}

Image Textures::stain()
{
    return paint(Side / 2, Side / 2, [](Vec2 uv) {
        const float fromCentre = glm::length(uv - 0.5f) * 2;
        // The noise makes the edge ragged; the second ramp brings alpha to 0 at radius 1, so the
        // blot is never cut off by the picture's border.
        return Color(1, 1, 1, ramp(fromCentre + fractal(uv, 5, 201) * 0.9f, 1.15f, 0.6f) * ramp(fromCentre, 1, 0.85f));
    });
}

Image Textures::halo()
{
    // The clamp matters in the corners: there 1 - 1.41 is negative, and its square would shine
    // again at 0.17.
    return paint(Side / 4, Side / 4,
                 [](Vec2 uv) { return Color(1, 1, 1, std::pow(clamp01(1 - glm::length(uv - 0.5f) * 2), 2.f)); });
}

} // namespace kf::bake
