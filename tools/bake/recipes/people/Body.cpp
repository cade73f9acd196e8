/*
 * Builds a person as a list of lofts, each a stack of rings with a paint, a pose and joint bonds.
 * bodyOf calls the part builders, and the Look it hands them steers shape as well as colour.
 * Trunk, neck, arm and leg rings use rest-pose heights above the ground, while head, ears, nose
 * and hands are measured from their joint. The trunk, arm and leg spaces widen a part but leave
 * its heights alone, so rings stay beside the joints they are bonded to. Limbs run into the trunk
 * instead of sharing rings with it: the legs rise to 0.985, inside a trunk that starts at 0.835.
 */
#include "Paints.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/rig/Keys.h"

#include <algorithm>

namespace kf::bake {
namespace {

struct Section {
    float height, side, front, back;
};

// Heights must rise strictly, because trunkRing searches upward and divides by the gap between
// neighbours. Front and back are separate radii, so a section may be deeper on one side.
constexpr std::array<Section, 10> Trunk{{{0.835f, 0.07f, 0.045f, 0.055f},
                                         {0.885f, 0.155f, 0.088f, 0.112f},
                                         {0.96f, 0.17f, 0.1f, 0.122f},
                                         {1.03f, 0.157f, 0.102f, 0.098f},
                                         {1.12f, 0.153f, 0.108f, 0.092f},
                                         {1.23f, 0.166f, 0.118f, 0.104f},
                                         {1.34f, 0.182f, 0.126f, 0.118f},
                                         {1.43f, 0.192f, 0.102f, 0.116f},
                                         {1.49f, 0.17f, 0.062f, 0.09f},
                                         {1.535f, 0.068f, 0.04f, 0.066f}}};

// The third value of a bond is the share of its second joint. Rings below 1.13 pass from Pelvis to
// Spine and higher ones from Spine to Chest, so the trunk bends gradually.
Bond trunkBond(float height)
{
    if (height < 1.13f)
        return {Pelvis, Spine, ramp(height, 0.97f, 1.15f)};
    return {Spine, Chest, ramp(height, 1.13f, 1.36f)};
}

Loft trunk(const Look& look)
{
    Loft loft{.paint = painter(look, paintTrunk), .sides = 12, .roundness = TrunkRoundness};
    // At a section's own height trunkRing gives back that section, adjusted for waist and belly.
    for (const Section& section : Trunk)
        loft.rings.push_back(trunkRing(look.build, section.height));
    loft.place = trunkSpace(look.build);
    return loft;
}

Loft belt(const Look& look)
{
    const Paint paint = [](const Spot& spot) {
        const Vec2 p{spot.at};
        // The buckle is a hollow frame: inside the larger box but outside the smaller one, centred
        // at 1.015, midway between the two rings.
        if (spot.inFront() && inBox(p, {0, 1.015f}, {0.028f, 0.02f}) && !inBox(p, {0, 1.015f}, {0.017f, 0.01f}))
            return Pigment::steel * 1.2f;
        return paintWorn(Pigment::leather, spot) * crease(repeat(spot.around, 0.25f), 0.5f, 0.08f, 0.5f);
    };
    // Both rings come from trunkRing with 0.009 of slack, so the belt follows waist and belly and
    // lies just outside the trunk. That holds only while it shares the trunk's space and
    // roundness.
    return {{trunkRing(look.build, 0.992f, 0.009f), trunkRing(look.build, 1.038f, 0.009f)},
            paint,
            trunkSpace(look.build),
            12,
            TrunkRoundness};
}

Loft neck(const Look& look)
{
    // The square root lets the neck thicken more slowly than the shoulders: shoulders of 1.5 give
    // a factor of about 1.22.
    const float radius = 0.054f * std::sqrt(look.build.shoulders);
    // The end rings move with Chest and Head, which keeps the neck joined to both when the head
    // turns.
    return {{{{0, 1.49f, -0.012f}, radius * 1.2f, radius * 1.1f, radius * 1.1f, {Chest}},
             {{0, 1.55f, -0.008f}, radius, radius, radius, {Neck}},
             {{0, 1.63f, 0}, radius, radius, radius, {Head}}},
            painter(look, paintNeck)};
}

Loft head(const Look& look)
{
    // The lowest ring sits 0.052 forward to form the chin. With each ring bonded to Head alone,
    // the face never bends.
    return {{{{0, -0.036f, 0.052f}, 0.026f, 0.034f, 0.04f, {Head}},
             {{0, -0.014f, 0.025f}, 0.056f, 0.07f, 0.055f, {Head}},
             {{0, 0.018f, 0.008f}, 0.069f, 0.091f, 0.07f, {Head}},
             {{0, 0.058f, 0}, 0.077f, 0.097f, 0.09f, {Head}},
             {{0, 0.084f, 0}, 0.077f, 0.091f, 0.098f, {Head}},
             {{0, 0.104f, 0}, 0.078f, 0.099f, 0.1f, {Head}},
             {{0, 0.148f, 0}, 0.072f, 0.087f, 0.092f, {Head}},
             {{0, 0.178f, 0}, 0.05f, 0.06f, 0.066f, {Head}},
             {{0, 0.19f, 0}, 0.015f, 0.02f, 0.02f, {Head}}},
            painter(look, paintHead),
            headSpace(),
            14,
            0.88f,
            2.4f};
}

Loft nose(const Look& look)
{
    // Sharing the head's space and paint lets the face pattern run on across the nose without a
    // break.
    return {{{{0, 0.04f, 0.094f}, 0.016f, 0.012f, 0.005f, {Head}},
             {{0, 0.05f, 0.094f}, 0.017f, 0.025f, 0.005f, {Head}},
             {{0, 0.094f, 0.089f}, 0.008f, 0.007f, 0.005f, {Head}}},
            painter(look, paintHead),
            headSpace(),
            4,
            1,
            2};
}

Loft ear(const Look& look, Side side)
{
    Pose place = headSpace();
    place.scale.x *= outward(side);
    // paintNeck covers the ears with wool under a balaclava or goggles, but for a bandana it would
    // print the kerchief on them, so bare skin is chosen there.
    const Paint paint = painter(look, look.face == Face::Bandana ? paintSkin : paintNeck);
    return {{{{0.075f, 0.05f, 0}, 0.005f, 0.008f, 0.008f, {Head}},
             {{0.08f, 0.08f, -0.006f}, 0.009f, 0.014f, 0.018f, {Head}},
             {{0.08f, 0.098f, -0.008f}, 0.005f, 0.008f, 0.01f, {Head}}},
            paint,
            place,
            4};
}

Loft arm(const Look& look, Side side)
{
    const auto [upper, lower, end, point] = Arms[side];
    const auto ring = [](float height, float across, float deep, Bond bond) {
        // Above 1.39 the rings lean toward the trunk, by up to 0.045, to bury the open top of the
        // arm in the shoulder.
        const float intoShoulder = 0.045f * ramp(height, 1.39f, 1.5f);
        return Ring{{-intoShoulder, height, 0}, across, deep, deep, bond};
    };
    // Around the elbow the upper joint's share grows from 0.15 to 0.5 to 0.88, and at the shoulder
    // the Chest takes 0.4, then 0.85.
    return {{ring(0.875f, 0.024f, 0.028f, {lower}), ring(0.925f, 0.029f, 0.033f, {lower}),
             ring(1.08f, 0.044f, 0.047f, {lower}), ring(1.125f, 0.043f, 0.045f, {lower, upper, 0.15f}),
             ring(1.155f, 0.043f, 0.046f, {lower, upper, 0.5f}), ring(1.19f, 0.044f, 0.047f, {upper, lower, 0.12f}),
             ring(1.29f, 0.05f, 0.058f, {upper}), ring(1.41f, 0.059f, 0.063f, {upper}),
             ring(1.462f, 0.064f, 0.059f, {upper, Chest, 0.4f}), ring(1.494f, 0.04f, 0.036f, {upper, Chest, 0.85f})},
            painter(look, paintArm),
            armSpace(look.build, side)};
}

/// The hand hangs from the wrist with its palm toward -x and its thumb toward +z.
void addHand(std::vector<Loft>& lofts, const Look& look, Side side)
{
    const int joint = Arms[side].end;
    // Only the wrist point goes through the arm's space. The hand has its own scale, so thick arms
    // do not swell it.
    const Pose place{
        armSpace(look.build, side).point({0, Anatomy::wrist, 0}), {1, 0, 0, 0}, onSide(side, Vec3{look.build.hands})};
    lofts.push_back({{{{0, 0.018f, 0}, 0.022f, 0.026f, 0.026f, {joint}},
                      {{0, -0.01f, 0}, 0.026f, 0.033f, 0.033f, {joint}},
                      {{0, -0.05f, 0}, 0.022f, 0.05f, 0.046f, {joint}},
                      {{0, -0.1f, 0}, 0.016f, 0.049f, 0.046f, {joint}}},
                     painter(look, paintHand),
                     place,
                     6,
                     0.6f});

    const bool clawed = look.decay > 0;
    // The paint holds look by reference, so the Look given to bodyOf must outlive the returned
    // lofts.
    const Paint finger = [&look, clawed](const Spot& spot) {
        // The glove ends at 0.62 of the finger, leaving the tips bare, except on a uniform, where
        // it covers them.
        if (spot.along < 0.62f || look.top == Top::Uniform)
            return paintHand(look, spot);
        return clawed ? blend(Pigment::blood, Pigment::soot, spot.along - 0.5f) : paintSkin(look, spot);
    };
    // The palm faces -x, so a more negative x curls the finger. Gloved fingers curl most, with
    // tips back above the knuckles; claws reach furthest down, and any decay above zero selects
    // them even over gloves.
    const Vec3 knuckle = look.gloves ? Vec3{-0.014f, -0.135f, 0} : Vec3{-0.006f, -0.142f, 0};
    const Vec3 tip = clawed        ? Vec3{-0.045f, -0.205f, 0}
                     : look.gloves ? Vec3{-0.058f, -0.132f, 0}
                                   : Vec3{-0.032f, -0.175f, 0};
    const float tipRadius = clawed ? 0.002f : 0.0105f, splay = clawed ? 1.5f : 1;
    for (const float across : {-0.033f, -0.011f, 0.011f, 0.034f}) {
        // Splay is applied once at the knuckle and again at the tip: a claw at 0.034 passes 0.051
        // and ends at 0.0765. With a splay of 1 the fingers stay parallel.
        const Vec3 fan{0, 0, across * splay};
        lofts.push_back(
            {tube({{{0, -0.09f, across}, 0.014f}, {knuckle + fan, 0.0135f}, {tip + fan * splay, tipRadius}}, joint),
             finger, place, 4});
    }
    lofts.push_back({tube({{{-0.006f, -0.025f, 0.025f}, 0.02f},
                           {{-0.026f, -0.06f, 0.058f}, 0.015f},
                           {{-0.042f, -0.105f, 0.062f}, tipRadius}},
                          joint),
                     finger, place, 4});
}

Loft leg(const Look& look, Side side)
{
    const auto [upper, lower, end, point] = Legs[side];
    const auto ring = [&](float height, float across, float front, float back, Bond bond) {
        // Rings from the hem upward get trouser slack, those below it boot slack or none. With a
        // hem of 0.48 and no boots, the ring at 0.46 is bare and the one at 0.5 is clothed.
        const float slack = height >= look.hem ? 0.011f : look.boots ? 0.009f : 0;
        return Ring{{0, height, 0}, across + slack, front + slack, back + slack, bond};
    };
    return {{ring(0.05f, 0.036f, 0.06f, 0.058f, {end}), ring(0.125f, 0.036f, 0.046f, 0.043f, {lower, end, 0.25f}),
             ring(0.23f, 0.039f, 0.043f, 0.046f, {lower}), ring(0.255f, 0.051f, 0.053f, 0.058f, {lower}),
             ring(0.39f, 0.055f, 0.05f, 0.068f, {lower}), ring(0.46f, 0.053f, 0.056f, 0.054f, {lower, upper, 0.12f}),
             ring(0.5f, 0.055f, 0.066f, 0.052f, {lower, upper, 0.5f}),
             ring(0.55f, 0.058f, 0.063f, 0.057f, {upper, lower, 0.1f}), ring(0.72f, 0.075f, 0.082f, 0.078f, {upper}),
             ring(0.87f, 0.078f, 0.086f, 0.094f, {upper, Pelvis, 0.15f}),
             ring(0.985f, 0.052f, 0.06f, 0.07f, {upper, Pelvis, 0.8f})},
            painter(look, paintLeg),
            legSpace(look.build, side),
            10};
}

Loft foot(const Look& look, Side side)
{
    // Turning the rings by -90 degrees about x stacks them from heel to toe and points their front
    // radius up.
    const Quat upright = fromEuler({-90, 0, 0});
    const auto ring = [&](float ahead, float across, float top) {
        constexpr float Welt = 0.024f;
        // The centre lies Welt above the ground and the back radius is Welt, so the sole rests at
        // 0. A top of 0.115 gives a front radius of 0.091.
        return Ring{{0, Welt, ahead}, across, top - Welt, Welt, {Legs[side].end}, upright};
    };
    Pose place = legSpace(look.build, side);
    // Thick legs widen the foot but must not lengthen it, or heel and toe would leave their
    // Anatomy positions.
    place.scale.z = 1;
    return {{ring(-Anatomy::heel, 0.03f, 0.055f), ring(-0.045f, 0.046f, 0.08f), ring(0.035f, 0.048f, 0.115f),
             ring(0.1f, 0.055f, 0.078f), ring(0.165f, 0.049f, 0.064f), ring(Anatomy::toe + 0.012f, 0.028f, 0.045f)},
            painter(look, paintFoot),
            place,
            8,
            0.55f};
}

} // namespace

Pose headSpace()
{
    return {{0, Anatomy::head, 0.005f}, {1, 0, 0, 0}, Vec3{1.08f, 1.04f, 1.05f}};
}

Pose trunkSpace(const Build& build)
{
    return {.scale = {build.shoulders, 1, build.shoulders}};
}

Pose armSpace(const Build& build, Side side)
{
    // Broad shoulders move the arm outward, while build.arms changes only its thickness. onSide
    // mirrors both values across x.
    return {onSide(side, {Anatomy::shoulderOut * build.shoulders, 0, 0}),
            {1, 0, 0, 0},
            onSide(side, {build.arms, 1, build.arms})};
}

Pose legSpace(const Build& build, Side side)
{
    return {onSide(side, {Anatomy::hipOut, 0, 0}), {1, 0, 0, 0}, onSide(side, {build.legs, 1, build.legs})};
}

Ring trunkRing(const Build& build, float height, float slack)
{
    // Leaving the first and last sections out of the search keeps both neighbours valid: a height
    // above the table still ends on the last pair.
    const auto above =
        std::find_if(Trunk.begin() + 1, Trunk.end() - 1, [&](const Section& s) { return s.height >= height; });
    const Section &a = *(above - 1), &b = *above;
    // trunkSpace later multiplies by shoulders, so dividing the waist by shoulders here cancels
    // that below 1.05. By 1.38 the shoulders rule alone.
    const Vec3 radii =
        blend(Vec3{a.side, a.front, a.back}, Vec3{b.side, b.front, b.back}, (height - a.height) / (b.height - a.height))
            * blend(build.waist / build.shoulders, 1.f, ramp(height, 1.05f, 1.38f))
        + slack;
    // The belly peaks at 1.14 and fades out 0.26 above and below. The front gets all of it, the
    // sides 35 percent and the back nothing.
    const float belly = build.belly * ramp(std::abs(height - 1.14f), 0.26f, 0);
    return {{0, height, 0}, radii.x + 0.35f * belly, radii.y + belly, radii.z, trunkBond(height)};
}

std::vector<Loft> bodyOf(const Look& look)
{
    std::vector<Loft> lofts{trunk(look), belt(look), neck(look), head(look), nose(look)};
    for (const Side side : Sides) {
        lofts.insert(lofts.end(), {ear(look, side), arm(look, side), leg(look, side), foot(look, side)});
        // Adds six lofts for this side: palm, four fingers and thumb.
        addHand(lofts, look, side);
    }
    return lofts;
}

} // namespace kf::bake
