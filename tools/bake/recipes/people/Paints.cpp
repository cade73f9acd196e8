/*
 * Computes the colour of a person's clothes, skin and boots at one spot of the surface. The
 * painters for trunk, arm, hand, leg and foot choose a material by position, then multiply its
 * colour by creases, folds and noise. Garments pass through ruined last, so stains and tears also
 * cover their details and open onto paintSkin. Nothing is stored between calls, and the noise is a
 * fixed function of position, so the same look and spot give the same colour.
 */
#include "Paints.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/rig/Keys.h"

namespace kf::bake {
namespace {

using namespace Pigment;

// Height at which the trousers give way to the upper garment. The shirt's lowest folds are placed
// from it too.
constexpr float Waistline = 1.02f;

// Turns a grid cell into a repeatable value from 0 to 1. Unsigned arithmetic wraps, so negative
// cells are valid, and the low 16 bits divided by 0xffff include both ends.
float lattice(glm::ivec3 cell)
{
    std::uint32_t hash =
        std::uint32_t(cell.x) * 0x8da6b343u ^ std::uint32_t(cell.y) * 0xd8163841u ^ std::uint32_t(cell.z) * 0xcb1ab31fu;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    return float((hash ^ hash >> 13) & 0xffff) / 0xffff;
}

Vec3 weave(const Cloth& cloth, const Spot& spot)
{
    switch (cloth.weave) {
    case Weave::Denim:
        return blend(cloth.color, cloth.trim,
                     0.55f * ramp(std::abs(spot.normal.z), 0.6f, 1) * mottle(spot.inModel, 0.2f));
    case Weave::Camouflage:
        if (mottle(spot.inModel * Vec3{1, 1.6f, 1}, 0.07f) > 0.62f)
            return cloth.trim;
        // The shift by 3 reads another region of the noise, so the lighter blotches do not simply
        // follow the trim blotches.
        return cloth.color * (mottle(spot.inModel + 3.f, 0.05f) > 0.6f ? 1.3f : 1.f);
    case Weave::Plaid: {
        // Counts the bands that cross here, 0, 1 or 2, giving 0, 32 or 64 per cent trim. A band
        // takes 0.4 of each 0.07, or 0.028.
        const float threads =
            float(repeat(spot.at.y, 0.07f) < 0.4f) + float(repeat(spot.at.x + 0.4f * spot.at.z, 0.07f) < 0.4f);
        return blend(cloth.color, cloth.trim, 0.32f * threads);
    }
    case Weave::Track:
        // Gives two stripes, at `around` 0.39 to 0.47 and 0.53 to 0.61, with plain cloth between
        // them.
        return near(std::abs(spot.around - 0.5f), 0.07f, 0.04f) ? cloth.trim : cloth.color;
    default:
        return cloth.color;
    }
}

/// Folds that gather round a joint or above a cuff.
float bunched(const Spot& spot, float height, float reach)
{
    const float fold = wave(spot.at.y / 0.04f + 2.2f * mottle(spot.inModel, 0.07f));
    return 1 + 0.14f * fold * ramp(std::abs(spot.at.y - height), reach, 0);
}

/// The clothes of the dead are stained and torn through to the skin.
Vec3 ruined(Vec3 cloth, const Look& look, const Spot& spot)
{
    if (look.decay == 0)
        return cloth;
    const float wear =
        0.75f * mottle(spot.inModel * Vec3{1, 0.6f, 1} + 7.f, 0.08f) + 0.25f * mottle(spot.inModel, 0.018f);
    // More decay lowers the threshold and widens the holes: 0.77 at a decay of 0.5, 0.68 at 1. The
    // creases on either side of it darken the edge of a tear.
    const float tearsAt = 0.86f - 0.18f * look.decay;
    if (wear > tearsAt)
        return paintSkin(look, spot) * crease(wear, tearsAt, 0.05f, 0.6f);
    const float stain = ramp(mottle(spot.inModel * Vec3{1, 0.35f, 1} + 2.f, 0.06f), 0.66f, 0.82f);
    return blend(cloth, blood, 0.8f * stain) * crease(wear, tearsAt, 0.1f, 0.25f);
}

// Moves a cuff or hem by at most 0.05 up or down at full decay, and not at all at 0.
float ragged(float height, const Look& look, const Spot& spot)
{
    return height + 0.1f * look.decay * (mottle(flattened(spot.inModel), 0.018f) - 0.5f);
}

Vec3 bareChest(const Look& look, const Spot& spot)
{
    const Vec2 p{std::abs(spot.at.x), spot.at.y};
    Vec3 color = paintSkin(look, spot) * crease(p.x, 0, 0.018f, 0.3f);
    // Ribs and stomach muscles appear only when the belly is exactly 0; the slightest belly
    // removes both.
    const bool lean = look.build.belly == 0;
    if (lean && within(p.y, 1.12f, 1.3f) && p.x > 0.07f)
        color *= 1 + 0.2f * wave((p.y - 0.35f * p.x) / 0.04f) * ramp(p.x, 0.07f, 0.11f);
    if (!spot.inFront())
        return color * crease(ellipse(p, {0.1f, 1.38f}, {0.07f, 0.08f}), 1, 0.2f, 0.2f);
    // Only the lower part of the ellipse's rim is shaded, so the chest muscle has no line across
    // its top.
    if (p.y < 1.37f)
        color *= crease(ellipse(p, {0.09f, 1.37f}, {0.1f, 0.07f}), 1, 0.22f, 0.42f);
    if (lean && p.y < 1.28f && p.x < 0.07f)
        color *= crease(repeat(p.y, 0.065f), 0.5f, 0.2f, 0.3f);
    return color;
}

Vec3 shirtFront(Vec3 color, const Look& look, const Spot& spot)
{
    const Vec2 p{std::abs(spot.at.x), spot.at.y};
    // The first limit cuts a point at y = 1.1; the second widens the tie downwards, from a
    // half-width of 0.013 at 1.48 to 0.022 at 1.3. The stripes use the signed x and so slant
    // across the middle.
    if (look.top == Top::ShirtAndTie && p.y > 1.1f + p.x && p.x < 0.013f + 0.05f * (1.48f - p.y))
        return look.accent * (repeat(p.y + spot.at.x, 0.04f) < 0.25f ? 0.7f : 1.f);

    // The signed x keeps the tag on the left side, whereas the mirrored `p` would show it on both.
    if (look.top == Top::Convict && inBox(Vec2{spot.at}, {-0.09f, 1.39f}, {0.045f, 0.016f}))
        return near(p.y, 1.39f, 0.009f) && repeat(p.x, 0.018f) < 0.55f ? soot : bone;
    if (ellipse({p.x, repeat(p.y, 0.08f) * 0.08f}, {0, 0.04f}, Vec2{0.006f}) < 1)
        return bone;
    // The inner box sits lower than the outer one, leaving a seam of about 0.005 below and a
    // darker flap of 0.029 above.
    const bool pocketSeam = inBox(p, {0.095f, 1.31f}, {0.042f, 0.047f}) && !inBox(p, {0.095f, 1.298f}, {0.036f, 0.03f});
    return color * (pocketSeam ? 0.8f : 1.f) * crease(p.x, 0.014f, 0.006f, 0.35f);
}

Vec3 upperGarment(const Look& look, const Spot& spot)
{
    const Vec2 p{std::abs(spot.at.x), spot.at.y};
    // The bib widens below 1.2: its half-width is 0.12 there and 0.17 at 1.1.
    const bool bib = p.y < 1.33f && p.x < 0.12f + 0.5f * std::max(0.f, 1.2f - p.y), brace = near(p.x, 0.095f, 0.02f);
    if (look.top == Top::Overalls && (bib || brace))
        return ellipse(p, {0.095f, 1.32f}, Vec2{0.012f}) < 1 ? steel
                                                             : ruined(paintCloth(look.trousers, spot), look, spot);
    // An apron takes the shirt's cloth and has its bib only in front. Its braces and waistband go
    // all the way round, over bare skin.
    if (look.top == Top::Apron && (brace || (bib && spot.inFront()) || near(p.y, 1.1f, 0.012f)))
        return ruined(paintCloth(look.shirt, spot), look, spot);
    if (look.top == Top::None || look.top == Top::Apron)
        return bareChest(look, spot);

    Vec3 color = paintCloth(look.shirt, spot) * bunched(spot, Waistline + 0.04f, 0.12f);
    color = spot.inFront() ? shirtFront(color, look, spot) : color * crease(p.y, 1.41f, 0.007f, 0.3f);
    return ruined(color, look, spot);
}

Vec3 seat(const Look& look, const Spot& spot)
{
    const Vec2 p{std::abs(spot.at.x), spot.at.y};
    Vec3 color = paintCloth(look.trousers, spot) * crease(p.x, 0, 0.008f, 0.4f);
    if (spot.inFront())
        color *= crease(ellipse(p, {0.16f, 1}, {0.07f, 0.06f}), 1, 0.12f, 0.4f);
    return ruined(color, look, spot);
}

// `along` is the height on a boot's shaft but the forward distance on a foot. Adding part of
// `across` bends the laces into a V.
Vec3 laced(Vec3 color, float across, float along)
{
    if (std::abs(across) > 0.02f)
        return color * crease(std::abs(across), 0.024f, 0.005f, 0.4f);
    return repeat(along + 0.4f * std::abs(across), 0.022f) < 0.35f ? blend(color, bone, 0.45f) : color * 0.6f;
}

} // namespace

float crease(float value, float mark, float reach, float depth)
{
    return 1 - depth * ramp(std::abs(value - mark), reach, 0);
}

// Blends the lattice values at the eight corners of the cell around the point. Neighbouring cells
// share corners, so no seams show. For x = 0.13 and a size of 0.05, the cell is 2 and the weight
// smoothstep(0.6) = 0.648.
float mottle(Vec3 point, float size)
{
    const Vec3 scaled = point / size, corner = glm::floor(scaled),
               t = glm::smoothstep(Vec3{0}, Vec3{1}, scaled - corner);
    // Already floored, so the conversion cannot pull negative coordinates towards zero and join
    // two cells into one.
    const glm::ivec3 cell{corner};
    const auto row = [&](int y, int z) {
        return blend(lattice(cell + glm::ivec3{0, y, z}), lattice(cell + glm::ivec3{1, y, z}), t.x);
    };
    return blend(blend(row(0, 0), row(1, 0), t.y), blend(row(0, 1), row(1, 1), t.y), t.z);
}

Vec3 paintSkin(const Look& look, const Spot& spot)
{
    const float blotch = mottle(spot.inModel, 0.05f);
    // Blotches change the brightness by up to 4 per cent on the living and 19 at full decay.
    const Vec3 color = look.skin * (1 + (0.08f + 0.3f * look.decay) * (blotch - 0.5f) + 0.08f * spot.normal.y);
    if (look.decay == 0)
        return color;
    const float rot = 0.8f * mottle(spot.inModel + 5.f, 0.075f) + 0.2f * mottle(spot.inModel, 0.02f);
    // Cracks follow the contour where `rot` is 0.58. They need some decay, because a look with
    // none has already returned.
    if (look.cracked)
        return blend(color * crease(rot, 0.58f, 0.1f, 0.45f), look.eyes, ramp(std::abs(rot - 0.58f), 0.028f, 0.01f));
    return blend(color * crease(rot, 0.76f, 0.12f, 0.3f), blood * (0.8f + 0.8f * blotch), ramp(rot, 0.74f, 0.78f));
}

Vec3 paintCloth(const Cloth& cloth, const Spot& spot)
{
    // Stretching y and adding the mirrored x makes the shading run in slanting folds that meet at
    // the middle.
    const Vec3 slanted{spot.inModel.x, 2.2f * spot.inModel.y + 1.5f * std::abs(spot.at.x), spot.inModel.z};
    return weave(cloth, spot) * (0.88f + 0.2f * mottle(slanted, 0.075f) + 0.1f * spot.normal.y);
}

Vec3 paintWorn(Vec3 color, const Spot& spot)
{
    const float scuff = ramp(mottle(spot.inModel, 0.025f), 0.7f, 0.95f);
    return blend(color, steel, 0.14f * scuff) * (0.95f + 0.2f * spot.normal.y);
}

Vec3 paintTrunk(const Look& look, const Spot& spot)
{
    const Vec3 color = spot.at.y > Waistline ? upperGarment(look, spot) : seat(look, spot);
    // The crease darkens both sides of the waistline and so covers the change of garment.
    return color * crease(spot.at.y, Waistline, 0.06f, 0.35f);
}

Vec3 paintArm(const Look& look, const Spot& spot)
{
    const float y = spot.at.y, cuff = ragged(look.cuff, look, spot);
    const float armpit = 1 - 0.25f * ramp(spot.normal.x, -0.3f, -1) * ramp(y, 1.15f, 1.35f);
    if (y > cuff) {
        const Vec3 sleeve = paintCloth(look.shirt, spot) * bunched(spot, Anatomy::elbow, 0.13f) * armpit;
        // The lowest 0.03 of the sleeve is a lighter band with a dark seam above it.
        return ruined(sleeve * (y < cuff + 0.03f ? 1.12f : crease(y, cuff + 0.03f, 0.01f, 0.4f)), look, spot);
    }
    const Vec3 skin = paintSkin(look, spot) * crease(y, cuff, 0.03f, 0.4f) * armpit
                      * crease(y, 1.36f - 0.04f * spot.normal.x, 0.025f, 0.16f);
    // The ink follows the noise where it lies between 0.42 and 0.58, which draws winding lines.
    // Skin seen through a torn sleeve comes from ruined and has none.
    const bool inked = look.tattooed && within(y, 0.96f, 1.4f) && near(mottle(spot.inModel, 0.03f), 0.5f, 0.08f);
    return inked ? blend(skin, Vec3{rgb(0x1d3340)}, 0.75f) : skin;
}

Vec3 paintHand(const Look& look, const Spot& spot)
{
    return look.gloves ? paintWorn(*look.gloves, spot) * crease(spot.at.y, -0.012f, 0.008f, 0.5f)
                       : paintSkin(look, spot);
}

Vec3 paintLeg(const Look& look, const Spot& spot)
{
    const float y = spot.at.y, hem = ragged(look.hem, look, spot);
    // Below the hem there is a boot or, without boots, bare skin shaded by the trouser edge.
    if (y < hem) {
        if (!look.boots)
            return paintSkin(look, spot) * crease(y, hem, 0.04f, 0.4f);
        const Vec3 shaft = paintWorn(*look.boots, spot) * crease(y, hem, 0.02f, 0.5f);
        return spot.inFront() ? laced(shaft, spot.at.x, y) : shaft;
    }
    Vec3 color =
        paintCloth(look.trousers, spot) * bunched(spot, Anatomy::knee, 0.12f) * bunched(spot, hem + 0.03f, 0.12f);
    color *= crease(std::abs(spot.around), 0.5f, 0.025f, 0.3f) * (1 - 0.22f * ramp(spot.normal.x, -0.3f, -1));
    const Vec2 side{spot.around, y};
    // The box is a thigh pocket; the inner box lies lower, so the dark rim is broadest at the top,
    // like a flap.
    if (look.trousers.weave == Weave::Camouflage && inBox(side, {0.5f, 0.7f}, {0.24f, 0.075f}))
        color *= inBox(side, {0.5f, 0.685f}, {0.21f, 0.052f}) ? 1.08f : 0.62f;
    return ruined(color, look, spot);
}

Vec3 paintFoot(const Look& look, const Spot& spot)
{
    if (!look.boots) {
        const bool betweenToes = spot.at.z > 0.135f && repeat(spot.at.x, 0.022f) < 0.25f;
        return paintSkin(look, spot) * (betweenToes ? 0.45f : 1.f) * crease(spot.at.y, 0, 0.04f, 0.4f);
    }
    // The sole is dark up to 0.016, with a pale line from there to 0.022.
    if (spot.at.y < 0.022f)
        return spot.at.y > 0.016f ? blend(*look.boots, bone, 0.35f) : soot;
    const Vec3 upper = paintWorn(*look.boots, spot) * crease(spot.at.z, 0.115f, 0.006f, 0.45f);
    return within(spot.at.z, 0, 0.11f) ? laced(upper, spot.at.x, spot.at.z) : upper;
}

} // namespace kf::bake
