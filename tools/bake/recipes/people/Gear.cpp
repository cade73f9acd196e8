/*
 * Turns the gear listed in a `Look` into lofts to be worn over the body. `gearOf` looks up one
 * adder per piece, and each adder appends its lofts with rings, a painter, a place and the joints
 * that carry them. Head pieces share `dome` and `headSpace`; pieces on the trunk and the limbs
 * mostly take their space from the build. Several painters hold the `Look` by reference, so it
 * must stay alive and in place until the lofts have been painted.
 */
#include "Paints.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/rig/Keys.h"

namespace kf::bake {
namespace {

using namespace Pigment;

// Lets one set of points, written for positive x, serve both sides. The negative scale also turns
// the triangles round, which the mesh builder makes up for.
Pose mirrored(Pose space, Side side)
{
    space.scale.x *= outward(side);
    return space;
}

Paint worn(Vec3 color)
{
    return [=](const Spot& spot) { return paintWorn(color, spot); };
}

// The tip color is reached at 0.625 of the length. `around` spans 2, so the wave makes four whole
// bands and meets itself at the seam.
Paint fading(Vec3 root, Vec3 tip)
{
    return [=](const Spot& spot) { return blend(root, tip, spot.along * 1.6f) * (1 + 0.12f * wave(spot.around * 2)); };
}

/// A dome over the skull, `thickness` clear of it, and lower at the nape than at the brow.
std::vector<Ring> dome(float thickness)
{
    // The negative tilt raises the front of the ring and drops the back. Thickness widens each
    // ring, but raises just the upper two, so the lower edge stays where it is.
    const auto ring = [&](float height, float side, float deep, float tilt) {
        return Ring{{0, height, -0.002f}, side + thickness, deep + thickness,
                    deep + thickness,     {Head},           fromEuler({-tilt, 0, 0})};
    };
    return {ring(0.103f, 0.078f, 0.101f, 13), ring(0.14f, 0.076f, 0.096f, 9),
            ring(0.176f + thickness / 2, 0.054f, 0.069f, 4), ring(0.192f + thickness, 0.014f, 0.02f, 0)};
}

/// A soft box with a flap, facing +z until `place` turns it.
Loft pouch(Vec3 color, const Pose& place, Vec3 half, Bond bond)
{
    const Paint paint = [=](const Spot& spot) {
        // The flap ends a quarter of the way from the middle to the top: at 0.016 for a half
        // height of 0.065, with the button's centre at 0.028. All of this is in the pouch's own
        // space, so it holds wherever `place` puts it.
        const float flap = half.y * 0.25f;
        if (spot.inFront() && ellipse(Vec2{spot.at}, {0, flap + 0.012f}, Vec2{0.007f}) < 1)
            return steel;
        // The flap is lighter, and the cloth just under its edge is darkened as if in its shadow.
        return paintWorn(color, spot) * (spot.at.y > flap ? 1.15f : crease(spot.at.y, flap, 0.02f, 0.55f));
    };
    // `level` runs from -1 at the bottom to 1 at the top; the rings at both ends are drawn in to
    // soften the box.
    const auto ring = [&](float level, float size) {
        return Ring{{0, level * half.y, 0}, half.x * size, half.z * size, half.z * size, bond};
    };
    return {{ring(-1, 0.88f), ring(0.6f, 1), ring(1, 0.85f)}, paint, place, 8, 0.3f};
}

void addCap(std::vector<Loft>& lofts, const Look& look)
{
    // Hair lies almost on the skull, while a cap stands 8 mm off it.
    lofts.push_back(
        {dome(look.crown == Crown::Hair ? 0.001f : 0.008f), painter(look, paintCrown), headSpace(), 14, 0.88f, 1.3f});
}

void addMane(std::vector<Loft>& lofts, const Look& look)
{
    const Paint paint = painter(look, paintCrown);
    lofts.push_back({dome(0.003f), paint, headSpace(), 10, 0.88f});
    // Nine locks, 30 degrees apart, from 60 to 300 degrees. That leaves the 120 degrees about the
    // face free.
    for (int lock = -4; lock <= 4; ++lock) {
        Pose place = headSpace();
        place.rotation = fromEuler({0, 180 + 30.f * float(lock), 0});
        // Five long locks alternate with four short ones for a ragged edge. An odd negative `lock`
        // leaves -1, not 1, so the test has to be against 0.
        const float end = lock % 2 == 0 ? -0.09f : -0.04f;
        // These rings run from the top down, unlike those of the dome; either order is allowed, as
        // the mesh builder finds the direction itself.
        lofts.push_back({{{{0, 0.165f, 0.06f}, 0.022f, 0.014f, 0.014f, {Head}},
                          {{0, 0.09f, 0.092f}, 0.034f, 0.014f, 0.014f, {Head}},
                          {{0.01f, end, 0.098f}, 0.004f, 0.003f, 0.003f, {Head}}},
                         paint,
                         place,
                         4});
    }
}

void addHelmet(std::vector<Loft>& lofts, const Look& look)
{
    std::vector<Ring> rings = dome(0.018f);
    // Copied before the dome's lowest ring is changed below, and put in front of it, so that the
    // rings still run upward.
    Ring skirt = rings.front();
    skirt.centre.y = 0.058f;
    skirt.side += 0.008f;
    skirt.front += 0.014f;
    skirt.back += 0.004f;
    // Tilted much more than the dome, to come down over the nape and stay clear of the brow.
    skirt.turn = fromEuler({-26, 0, 0});
    rings.front().turn = fromEuler({-10, 0, 0});
    rings.insert(rings.begin(), skirt);
    const Paint paint = [&look](const Spot& spot) {
        const bool mount = spot.inFront() && inBox(Vec2{spot.at}, {0, 0.15f}, {0.018f, 0.02f});
        // `around` is 0.5 in size at either side of the head, so this is a short strip above each
        // ear.
        const bool rail = within(spot.along, 0.2f, 0.3f) && near(std::abs(spot.around), 0.5f, 0.17f);
        return paintWorn(mount || rail || spot.along < 0.06f ? look.webbing : look.accent * 0.9f, spot);
    };
    lofts.push_back({rings, paint, headSpace(), 12, 0.88f, 1.3f});
}

void addHardHat(std::vector<Loft>& lofts, const Look& look)
{
    std::vector<Ring> rings = dome(0.02f);
    Ring brim = rings.front();
    brim.centre.y -= 0.012f;
    // Widened most at the front, where it forms the peak.
    brim.side += 0.01f;
    brim.front += 0.028f;
    brim.back += 0.012f;
    brim.turn = fromEuler({-14, 0, 0});
    rings.insert(rings.begin(), brim);
    const Paint paint = [&look](const Spot& spot) {
        const bool stripe = std::abs(spot.at.x) < 0.014f;
        // The brim is tested first, so the stripe over the crown stops short of it.
        return paintWorn(spot.along < 0.06f ? soot : stripe ? bone : look.accent, spot);
    };
    lofts.push_back({rings, paint, headSpace(), 12, 0.88f});
}

void addRespirator(std::vector<Loft>& lofts, const Look& look)
{
    const Paint grille = [](const Spot& spot) {
        // Only the last fifth, the front of the filter, has the bars: one every 12 mm of height.
        return spot.along > 0.8f ? steel * (0.6f + 0.35f * wave(spot.at.y / 0.012f)) : soot * 1.5f;
    };
    lofts.push_back(
        {tube({{{0, 0.025f, 0.07f}, 0.046f}, {{0, 0.012f, 0.115f}, 0.032f}, {{0, 0.006f, 0.135f}, 0.024f}}, Head),
         grille, headSpace(), 8, 1, 2});
    // One canister is written out and mirrored for the other cheek.
    for (const Side side : Sides)
        lofts.push_back({tube({{{0.03f, 0.01f, 0.08f}, 0.023f}, {{0.068f, -0.006f, 0.108f}, 0.025f}}, Head),
                         worn(look.accent), mirrored(headSpace(), side), 6});
}

void addCollar(std::vector<Loft>& lofts, const Look& look)
{
    // Lowers the front of both rings, so that the collar dips at the throat.
    const Quat dip = fromEuler({20, 0, 0});
    const Paint paint = [&look](const Spot& spot) {
        const bool opening = spot.inFront() && std::abs(spot.at.x) < 0.014f;
        // The gap at the front shows the tie if there is one, or else a dark shadow of the shirt.
        return opening && look.top == Top::ShirtAndTie ? look.accent
                                                       : paintCloth(look.shirt, spot) * (opening ? 0.4f : 1.1f);
    };
    lofts.push_back({{{{0, 1.505f, -0.008f}, 0.092f, 0.088f, 0.086f, {Chest}, dip},
                      {{0, 1.55f, -0.01f}, 0.068f, 0.068f, 0.068f, {Chest, Neck, 0.4f}, dip}},
                     paint,
                     trunkSpace(look.build),
                     10});
}

// The openings are painted, not cut: inside them the clothes beneath are painted on the vest's own
// skin. The tests go from the openings to their binding, the label and the webbing, and the first
// that matches wins.
Vec3 paintVest(const Look& look, const Spot& spot)
{
    // Folding x makes both halves alike, so one armhole is enough.
    const Vec2 p{std::abs(spot.at.x), spot.at.y};
    // Below 1 is inside an opening. The neckline reaches 0.11 down in front, but 0.05 at the back.
    const float armhole = ellipse(p, {0.235f, 1.46f}, {0.095f, 0.2f}),
                neckline = ellipse(p, {0, 1.52f}, {0.07f, spot.inFront() ? 0.11f : 0.05f});
    const float edge = std::min(armhole, neckline);
    // Darkest at the rim, so the vest seems to stand above the cloth.
    if (edge < 1)
        return paintTrunk(look, spot) * crease(edge, 1, 0.2f, 0.45f);
    if (edge < 1.09f || p.y < 1.085f)
        return look.webbing * 1.5f;
    // Across the back in one piece, but split at the front to leave room for the fastening at x =
    // 0.
    if (near(p.y, 1.335f, 0.022f) && p.x < 0.12f && (p.x > 0.02f || !spot.inFront()))
        return paintWorn(look.face == Face::Balaclava ? look.shirt.color : look.accent, spot);
    // Rows of loops every 4 cm, kept below the label.
    const float loops = p.y < 1.29f ? crease(repeat(p.y, 0.04f), 0.5f, 0.2f, 0.4f) : 1;
    return paintWorn(look.webbing, spot) * loops * (spot.inFront() ? crease(p.x, 0, 0.007f, 0.6f) : 1);
}

void addVest(std::vector<Loft>& lofts, const Look& look)
{
    const Build& build = look.build;
    // The rings and the place come from the same build as the trunk, so the vest follows the body.
    // It has to stand in `trunkSpace`, because `paintVest` hands its spots on to `paintTrunk`.
    lofts.push_back({{trunkRing(build, 1.07f, 0.017f), trunkRing(build, 1.12f, 0.02f), trunkRing(build, 1.23f, 0.02f),
                      trunkRing(build, 1.34f, 0.017f), trunkRing(build, 1.43f, 0.014f), trunkRing(build, 1.49f, 0.012f),
                      trunkRing(build, 1.528f, 0.008f)},
                     painter(look, paintVest),
                     trunkSpace(build),
                     12,
                     TrunkRoundness});
}

void addPouches(std::vector<Loft>& lofts, const Look& look)
{
    const Vec3 color = blend(look.webbing, Vec3{rgb(0x9c8a5e)}, 0.45f);
    // The outer two sit 12 mm further back and turn 16 degrees outward, to follow the curve of the
    // chest. Their places are in the model's space and do not change with the build.
    for (const float across : {-1.f, 0.f, 1.f})
        lofts.push_back(
            pouch(color, {{0.08f * across, 1.18f, 0.148f - 0.012f * std::abs(across)}, fromEuler({0, 16 * across, 0})},
                  {0.036f, 0.065f, 0.024f}, {Spine, Chest, 0.15f}));
    // Turned 152 degrees, so it faces backward and a little to the side, and carried by the pelvis
    // alone.
    lofts.push_back(
        pouch(color, {{0.115f, 0.985f, -0.125f}, fromEuler({0, 152, 0})}, {0.05f, 0.055f, 0.028f}, {Pelvis}));
}

void addPack(std::vector<Loft>& lofts, const Look& look)
{
    lofts.push_back(pouch(look.accent * 0.7f, {{0, 1.3f, -0.18f}, fromEuler({0, 180, 0})}, {0.12f, 0.15f, 0.06f},
                          {Chest, Spine, 0.2f}));
    // A thin rod that rises from the top of the pack. Its place is left at the default, so the
    // knots are in the model's space.
    lofts.push_back(
        {tube({{{-0.09f, 1.42f, -0.19f}, 0.008f}, {{-0.1f, 1.76f, -0.22f}, 0.004f}}, Chest), worn(soot), {}, 4});
}

void addPads(std::vector<Loft>& lofts, const Look& look)
{
    const Paint plate = [&look](const Spot& spot) {
        // The first 14% is an edging; a dark groove runs round the plate at 0.42 of its height.
        return paintWorn(spot.along < 0.14f ? look.webbing : look.accent * 0.9f, spot)
               * crease(spot.along, 0.42f, 0.05f, 0.6f);
    };
    for (const Side side : Sides) {
        // The chest takes 15%, so that a raised arm does not pull the pad clean off the shoulder.
        const Bond shoulder{Arms[side].upper, Chest, 0.15f};
        lofts.push_back({{{{0.01f, 1.36f, 0}, 0.062f, 0.069f, 0.069f, {Arms[side].upper}},
                          {{0, 1.44f, 0}, 0.07f, 0.073f, 0.073f, shoulder},
                          {{-0.018f, 1.49f, 0}, 0.06f, 0.062f, 0.062f, shoulder},
                          {{-0.03f, 1.508f, 0}, 0.025f, 0.025f, 0.025f, shoulder}},
                         plate,
                         armSpace(look.build, side)});
        const Bond knee{Legs[side].lower, Legs[side].upper, 0.35f};
        // Turns the rings to face forward, so the pad grows out of the knee along z. The front of
        // a ring then points down, which makes the pad reach further down the shin than up the
        // thigh.
        const Quat forward = fromEuler({90, 0, 0});
        lofts.push_back({{{{0, 0.49f, 0.04f}, 0.062f, 0.085f, 0.07f, knee, forward},
                          {{0, 0.49f, 0.08f}, 0.05f, 0.068f, 0.056f, knee, forward},
                          {{0, 0.49f, 0.096f}, 0.024f, 0.035f, 0.03f, knee, forward}},
                         plate,
                         legSpace(look.build, side),
                         6,
                         0.7f});
    }
}

void addWristbands(std::vector<Loft>& lofts, const Look& look, float top, const Paint& paint)
{
    for (const Side side : Sides)
        lofts.push_back(
            {tube({{{0, 0.89f, 0}, 0.042f}, {{0, top, 0}, 0.042f + 0.1f * (top - 0.89f)}}, Arms[side].lower), paint,
             armSpace(look.build, side)});
}

void addRope(std::vector<Loft>& lofts, const Look& look)
{
    addWristbands(lofts, look, 0.94f, [](const Spot& spot) {
        // Adding `around` slants the strands. It grows by 2 in one turn, a whole number of waves,
        // so they join up at the seam.
        return Vec3{rgb(0xc9a45c)} * (0.82f + 0.25f * wave(spot.at.y / 0.017f + spot.around));
    });
}

void addShackles(std::vector<Loft>& lofts, const Look& look)
{
    addWristbands(lofts, look, 1.02f, [](const Spot& spot) {
        // Eight rivets in a row round the middle, as `around` spans 2 and repeats every 0.25.
        const bool rivet = ellipse({repeat(spot.around, 0.25f), spot.along}, Vec2{0.5f}, {0.2f, 0.07f}) < 1;
        // Rivets and both rims are bright, the band between them dark.
        return paintWorn(steel * (rivet || !near(spot.along, 0.5f, 0.36f) ? 0.95f : 0.45f), spot);
    });
}

// The look is not needed, but the signature has to match `Adder`.
void addHorns(std::vector<Loft>& lofts, const Look&)
{
    for (const Side side : Sides)
        lofts.push_back({tube({{{0.05f, 0.14f, 0.02f}, 0.036f},
                               {{0.125f, 0.165f, 0.015f}, 0.031f},
                               {{0.175f, 0.215f, 0.04f}, 0.022f},
                               {{0.165f, 0.3f, 0.09f}, 0.002f}},
                              Head),
                         fading(leather, bone), mirrored(headSpace(), side), 6});
}

// `reach` sets both length and thickness: one of 0.146 starts with a radius of 0.028. The point
// lies a tenth beyond `reach`, so the spine tapers to the end.
void addSpines(std::vector<Loft>& lofts, const Look& look)
{
    const auto spine = [&](Vec3 root, Vec3 reach, int joint, const Pose& place) {
        const float radius = 0.012f + 0.11f * glm::length(reach);
        lofts.push_back(
            {tube({{root, radius}, {root + reach * 0.6f, radius * 0.8f}, {root + reach * 1.1f, 0.002f}}, joint),
             fading(look.skin * 0.5f, look.accent), place, 4});
    };
    for (const Side side : Sides) {
        // The trunk has no side, so its space is mirrored here; `armSpace` is given the side
        // itself.
        const Pose back = mirrored(trunkSpace(look.build), side), arm = armSpace(look.build, side);
        spine({0.09f, 1.44f, -0.08f}, {0.07f, 0.27f, -0.1f}, Chest, back);
        spine({0.07f, 1.35f, -0.09f}, {0.1f, 0.12f, -0.17f}, Chest, back);
        spine({0.04f, 1.24f, -0.07f}, {0.03f, 0.03f, -0.14f}, Chest, back);
        spine({0.01f, 1.46f, 0}, {0.06f, 0.17f, 0}, Arms[side].upper, arm);
        spine({0.03f, 1.42f, 0}, {0.1f, 0.06f, 0}, Arms[side].upper, arm);
        spine({0.01f, 1.1f, -0.02f}, {0.03f, 0.1f, -0.08f}, Arms[side].lower, arm);
    }
}

void addBoils(std::vector<Loft>& lofts, const Look& look)
{
    for (const Knot& boil :
         {Knot{{0.13f, 1.5f, -0.03f}, 0.07f}, Knot{{0.06f, 1.47f, -0.11f}, 0.08f}, Knot{{-0.12f, 1.5f, -0.04f}, 0.045f},
          Knot{{-0.07f, 1.35f, -0.12f}, 0.055f}, Knot{{0.15f, 1.44f, 0.07f}, 0.035f}}) {
        std::vector<Knot> path;
        // Latitudes in radians, from below the middle of a ball almost to its top. At 1.35 a boil
        // of radius 0.07 is still 0.015 wide, and the mesh builder closes it flat there.
        for (const float latitude : {-0.9f, 0.f, 0.8f, 1.35f})
            path.push_back(
                {boil.centre + Axis::up * boil.radius * std::sin(latitude), boil.radius * std::cos(latitude)});
        lofts.push_back({tube(path, Chest), fading(blood, look.accent), trunkSpace(look.build)});
    }
}

} // namespace

std::vector<Loft> gearOf(const Look& look)
{
    using Adder = void (*)(std::vector<Loft>&, const Look&);
    // Built once, on the first call. A new kind of gear needs an entry here, or `at` throws.
    static const std::map<Gear, Adder> adders{{Gear::Cap, addCap},          {Gear::Collar, addCollar},
                                              {Gear::Vest, addVest},        {Gear::Pouches, addPouches},
                                              {Gear::Mane, addMane},        {Gear::HardHat, addHardHat},
                                              {Gear::Helmet, addHelmet},    {Gear::Respirator, addRespirator},
                                              {Gear::Pads, addPads},        {Gear::Pack, addPack},
                                              {Gear::Rope, addRope},        {Gear::Horns, addHorns},
                                              {Gear::Spines, addSpines},    {Gear::Boils, addBoils},
                                              {Gear::Shackles, addShackles}};
    std::vector<Loft> lofts;
    // Lofts come out in the order of the list, and a piece listed twice is added twice.
    for (const Gear gear : look.gear)
        adders.at(gear)(lofts, look);
    return lofts;
}

} // namespace kf::bake
