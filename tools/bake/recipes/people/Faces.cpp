/*
 * Computes the colour of each spot on the head, neck and crown from a Look. paintHead picks one
 * painter by face, and the masks call livingFace wherever skin shows through. Each painter tests
 * its features from the topmost layer down and returns at the first hit, so the order of the tests
 * decides what covers what. Most features are placed by x and y alone, which is why inFront has to
 * keep them off the back of the head.
 */
#include "Paints.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/rig/Keys.h"

namespace kf::bake {
namespace {

using namespace Pigment;

/// Heights above the joint of the head.
constexpr float Mouth = 0.014f, Nostrils = 0.04f, Brow = 0.1f;
// Centre of the right eye; folding the spot makes it serve for the left one too.
constexpr Vec2 Eye{0.033f, 0.083f};

/// The spot as seen from the front, with both halves folded onto the right.
Vec2 folded(const Spot& spot)
{
    // Anything meant for one side only must read spot.at.x instead, as the war paint does.
    return {std::abs(spot.at.x), spot.at.y};
}

Vec3 strands(const Look& look, const Spot& spot)
{
    // Shrinking y and z before sampling stretches the noise along them, mostly downward, so that
    // blotches become strands.
    return look.hair * (0.75f + 0.6f * mottle(spot.at * Vec3{1, 0.15f, 0.3f}, 0.007f));
}

Vec3 withEyes(Vec3 color, const Look& look, Vec2 p)
{
    // A value below 1 lies inside the ellipse. From the centre out come the pupil, the iris and
    // the white.
    const float open = ellipse(p, Eye, {0.0155f, 0.0068f});
    if (open < 1) {
        const float iris = ellipse(p, Eye, Vec2{0.0068f});
        return iris < 0.5f ? soot : iris < 1 ? look.eyes : bone;
    }
    // The dark rim is limited to the upper side, where it reads as a lid.
    if (open < 1.4f && p.y > Eye.y)
        return color * 0.3f;
    // The brow tilts about x 0.035. At 0.3 its inner end drops, to 0.094 at x 0.015, for a scowl;
    // a bare face gets -0.15, which lifts that end to 0.103.
    const float scowl = look.face == Face::Bare ? -0.15f : 0.3f;
    if (near(p.x, 0.035f, 0.022f) && near(p.y, Brow + scowl * (p.x - 0.035f), 0.0042f))
        return look.hair;
    return color * crease(ellipse(p, Eye, {0.028f, 0.02f}), 0, 1.2f, 0.35f);
}

Vec3 livingFace(const Look& look, const Spot& spot)
{
    const Vec2 p = folded(spot);
    // The hairline falls from 0.14 at the forehead to 0.015 at the nape; halfway, at z 0.005, it
    // is 0.0775.
    const float hairline = blend(0.14f, 0.015f, ramp(spot.at.z, 0.06f, -0.05f));
    if (p.y > hairline)
        return strands(look, spot);
    Vec3 color = paintSkin(look, spot);
    if (!spot.inFront())
        return color;
    color = blend(color, color * Vec3{1.05f, 0.85f, 0.82f}, ramp(ellipse(p, {0.048f, 0.052f}, {0.028f, 0.02f}), 1, 0));
    color = blend(color, look.hair, 0.2f * ramp(p.y - 0.25f * p.x, 0.036f, 0.02f));
    color *= crease(ellipse(p, {0.008f, Nostrils}, {0.014f, 0.006f}), 0, 1.3f, 0.5f);
    // Subtracting 5x² bends the mouth down at its corners: at x 0.02 its middle lies at 0.012, not
    // 0.014. The dark line between the lips must use the same curve.
    const float lips = ellipse(p, {0, Mouth - 5 * p.x * p.x}, {0.024f, 0.0075f});
    if (lips < 1)
        return color * Vec3{0.92f, 0.68f, 0.66f} * crease(p.y, Mouth - 5 * p.x * p.x, 0.0035f, 0.7f);
    return withEyes(color, look, p);
}

Vec3 bearded(const Look& look, const Spot& spot)
{
    const Vec2 p = folded(spot);
    if (spot.at.z > -0.005f && near(p.y, Eye.y + 0.011f, 0.004f))
        return soot;
    // The lens ellipse reaches 0.11, but the height test cuts it flat at 0.095. The glint uses the
    // unfolded x and so hits one lens only: at x 0.036 it lies at 0.086, at -0.036 at 0.028, below
    // the lens.
    if (spot.inFront() && p.y < Eye.y + 0.012f && ellipse(p, {0.036f, Eye.y + 0.004f}, {0.029f, 0.023f}) < 1)
        return near(p.y - 0.8f * spot.at.x, Eye.y - 0.026f, 0.004f) ? steel : soot;
    // The beard's edge climbs toward the ears, from 0.034 in the middle to about 0.052 at x 0.05.
    // Leaving out the mouth ellipse lets livingFace paint the lips.
    const bool beard =
        spot.at.z > -0.01f && p.y < 0.034f + 7 * p.x * p.x && ellipse(p, {0, Mouth - 0.002f}, {0.021f, 0.007f}) > 1;
    return beard ? strands(look, spot) : livingFace(look, spot);
}

Vec3 kerchief(const Look& look, const Spot& spot)
{
    // Each repeat counts from 0 to 1 within a cell, so the sum of distances from 0.5 draws a
    // diamond in the middle.
    const Vec2 print{repeat(spot.around, 0.11f), repeat(spot.at.y, 0.026f)};
    const Vec3 color = std::abs(print.x - 0.5f) + std::abs(print.y - 0.5f) < 0.2f ? bone : look.accent;
    return color * (0.92f + 0.12f * wave((spot.at.y - 0.4f * std::abs(spot.at.x)) / 0.028f));
}

Vec3 knitted(Vec3 color, const Spot& spot)
{
    return color * (1 + 0.13f * wave(spot.around * 20) + 0.15f * spot.normal.y);
}

Vec3 balaclava(const Look& look, const Spot& spot)
{
    const Vec2 p = folded(spot);
    // The smaller of the two values joins the eye and mouth holes into one shape, and the band
    // from 1 to 1.2 becomes their hem.
    const float hole =
        std::min(ellipse(p, {0.031f, Eye.y + 0.003f}, {0.032f, 0.02f}), ellipse(p, {0, Mouth}, {0.028f, 0.013f}));
    if (spot.inFront() && hole < 1.2f)
        return hole < 1 ? livingFace(look, spot) : look.shirt.color;
    return knitted(look.accent, spot);
}

Vec3 warMask(const Look& look, const Spot& spot)
{
    const Vec2 p = folded(spot);
    const float edge = ellipse(p, {0, 0.065f}, {0.072f, 0.105f});
    if (edge > 1 || !spot.inFront())
        return near(p.y, 0.09f, 0.008f) ? leather : livingFace(look, spot);
    // The shift of 0.003 narrows the middle slit, which folding doubles: it reaches x 0.0026 on
    // each side, 0.0052 in all, close to the 0.0056 of the others.
    const bool slit = within(p.y, -0.012f, 0.028f) && p.x < 0.04f && repeat(p.x + 0.003f, 0.016f) < 0.35f;
    if (slit || ellipse({p.x, p.y - 0.35f * (p.x - Eye.x)}, Eye, {0.023f, 0.013f}) < 1)
        return soot;
    const bool warPaint = near(spot.at.x, Eye.x, 0.015f) && p.y > Nostrils;
    return (warPaint ? look.accent : bone) * crease(edge, 1, 0.15f, 0.35f);
}

Vec3 goggled(const Look& look, const Spot& spot)
{
    const Vec2 p = folded(spot);
    const float lens = ellipse(p, {0.035f, Eye.y}, {0.03f, 0.019f});
    // The gradient ends at 0.113, above the lens top at 0.102, so the upper rim never turns fully
    // pale.
    if (spot.inFront() && lens < 1.25f)
        return lens > 1 ? soot : blend(look.eyes * 0.8f, Vec3{1, 1, 0.85f}, ramp(p.y, Eye.y - 0.005f, Eye.y + 0.03f));
    return near(p.y, Eye.y, 0.01f) ? soot : knitted(look.webbing * 1.15f, spot);
}

Vec3 glowingEyes(Vec3 color, const Look& look, Vec2 p)
{
    const Vec2 slanted{p.x, p.y - 0.3f * (p.x - Eye.x)};
    const float eye = ellipse(slanted, Eye, {0.015f, 0.0085f});
    // The white core reaches the pure eye colour at 0.625 of the way to the outline.
    if (eye < 1)
        return blend(Vec3{1}, look.eyes, eye * 1.6f);
    return blend(color, soot, 0.92f * ramp(ellipse(slanted, Eye, {0.03f, 0.024f}), 1.15f, 0.6f));
}

Vec3 rotten(const Look& look, const Spot& spot)
{
    const Vec2 p = folded(spot);
    // The noise test drops part of the hair, leaving bald patches that fall through to skin.
    if (p.y > blend(0.16f, 0.04f, ramp(spot.at.z, 0.06f, -0.05f))
        && mottle(spot.at * Vec3{1, 0.2f, 0.25f}, 0.008f) > 0.4f)
        return blend(strands(look, spot), look.skin, 0.2f);
    Vec3 color = look.skin * (0.85f + 0.25f * mottle(spot.at, 0.02f));
    if (!spot.inFront())
        return color;
    const float jaws = ellipse(p, {0, Mouth - 0.004f - 4 * p.x * p.x}, {0.037f, 0.021f});
    if (jaws < 1) {
        // The dark gap is narrowest in the middle of each 0.012 cell, at 0.005 from the bite line,
        // and widens to 0.013 at the borders, so the teeth taper to points.
        const float tooth = 0.003f + 0.016f * std::abs(repeat(p.x, 0.012f) - 0.5f);
        return std::abs(p.y - Mouth + 0.004f + 4 * p.x * p.x) > tooth + 0.002f ? bone : blood * 0.25f;
    }
    // The upper limit sinks with x, giving a triangular hole that closes near x 0.014.
    if (within(p.y, Nostrils, Nostrils + 0.022f - 1.6f * p.x))
        return soot;
    // Sampling the noise by x alone keeps it constant down the chin, which makes vertical streaks.
    const bool drool = p.y < Mouth && p.x < 0.035f && mottle({spot.at.x, 0, 0}, 0.007f) > 0.5f;
    color = blend(color, blood, drool ? 0.85f : ramp(jaws, 1.45f, 1));
    return glowingEyes(color * crease(ellipse(p, {0.058f, 0.035f}, {0.018f, 0.026f}), 0, 1.2f, 0.4f), look, p);
}

Vec3 ironMask(const Look& look, const Spot& spot)
{
    const Vec2 p = folded(spot);
    const Vec3 iron = paintWorn(steel * 0.8f, spot) * crease(p.x, 0, 0.006f, 0.4f) * crease(p.y, 0.118f, 0.005f, 0.6f);
    // Rivets come before the inFront test, so they run right round the head.
    if (ellipse({repeat(spot.around, 0.125f), p.y}, {0.5f, 0.13f}, {0.16f, 0.005f}) < 1)
        return bone;
    if (!spot.inFront())
        return iron;
    if (inBox(p, {0, Mouth}, {0.045f, 0.026f}) && repeat(p.x, 0.016f) > 0.5f)
        return blend(soot, look.eyes, ramp(p.y, 0.03f, -0.03f));
    return glowingEyes(iron, look, p);
}

} // namespace

Vec3 paintHead(const Look& look, const Spot& spot)
{
    switch (look.face) {
    case Face::Bearded:
        return bearded(look, spot);
    case Face::Bandana:
        // The kerchief's edge follows z: about 0.065 over the nose at z 0.1, but 0.031 at the
        // back.
        return spot.at.y < 0.048f + 0.17f * spot.at.z ? kerchief(look, spot) : livingFace(look, spot);
    case Face::Balaclava:
        return balaclava(look, spot);
    case Face::WarMask:
        return warMask(look, spot);
    case Face::Goggles:
        return goggled(look, spot);
    case Face::Rotten:
        return rotten(look, spot);
    case Face::IronMask:
        return ironMask(look, spot);
    default:
        return livingFace(look, spot);
    }
}

Vec3 paintNeck(const Look& look, const Spot& spot)
{
    // The shade deepens toward the upper front of the neck, by at most 30 percent.
    const float underChin = 1 - 0.3f * ramp(spot.along, 0.2f, 0.7f) * ramp(spot.normal.z, -0.5f, 0.5f);
    switch (look.face) {
    case Face::Bandana:
        return kerchief(look, spot) * underChin;
    case Face::Balaclava:
        return knitted(look.accent, spot) * underChin;
    case Face::Goggles:
        return knitted(look.webbing, spot) * underChin;
    default:
        return paintSkin(look, spot) * underChin;
    }
}

Vec3 paintCrown(const Look& look, const Spot& spot)
{
    constexpr float Band = 0.28f;
    if (look.crown == Crown::Beanie)
        return knitted(look.face == Face::Balaclava ? look.accent : look.webbing, spot)
               * crease(spot.along, Band, 0.05f, 0.5f);
    // Above the band a headband wearer falls through to hair, as does any crown not handled here.
    if (look.crown == Crown::Headband && spot.along < Band)
        return look.accent * (1 + 0.1f * wave(spot.along * 9));
    return strands(look, spot);
}

} // namespace kf::bake
