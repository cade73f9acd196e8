/*
 * Builds small props by drawing tinted shapes through brushes taken from a Site and, where a prop
 * should be in the way, adding a plainer collider. Groups reuse the single props on moved and
 * turned sites: crateStack calls crate, drums calls drum, and sacks starts with pallets.
 * Site::chance supplies the variation in shade and angle, and its number argument keeps one use
 * apart from another. Brush and site calls such as at() are chained, so the order within a chain
 * decides which parts a move or turn applies to.
 */
#include "bake/kit/props/Clutter.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Structures.h"

namespace kf::bake {

using enum Finish;

namespace {

constexpr std::array<Vec3, 3> Huddle{Vec3(-0.38f, 0, -0.2f), Vec3(0.36f, 0, -0.24f), Vec3(0.02f, 0, 0.42f)};

Color varied(Color color, float chance)
{
    // For chances from 0 to 1 the shade factor runs from 0.82 to 1, so a prop can turn out darker
    // than its colour but not brighter.
    return shaded(color, 0.82f + 0.18f * chance);
}

// `size` is the full extent. The box is lifted by half its height, so its underside lies on the
// site's floor.
void block(const Site& site, Footing footing, Vec3 size)
{
    site.collider(footing).box({0, size.y / 2, 0}, size);
}

/// A filled bag lying along x.
Shape bag(Vec3 size)
{
    std::vector<Path> rings;
    // Each slice is a position along x, as a share of the length, and a girth. The two inner
    // slices are full and the ends shrink to 0.68.
    for (const Vec2& slice : {Vec2(-0.5f, 0.68f), Vec2(-0.34f, 1), Vec2(0.34f, 1), Vec2(0.5f, 0.68f)}) {
        // The upright radius of 0.7 of the height is more than half, so bags stacked one height
        // apart press into each other and leave no gaps.
        const Vec2 radii{size.z * 0.53f * std::sqrt(slice.y), size.y * 0.7f * slice.y};
        // The arc stops at 300 degrees because a point at 360 would repeat the one at 0; the loft
        // closes the last side.
        rings.push_back(
            Shapes::ring(Shapes::arc({}, radii, 0, 300, 5), {{slice.x * size.x, 0, 0}, fromEuler({0, 90, 0})}));
    }
    return Shapes::loft(rings, true, 80);
}

void fanBlades(const Brush& brush, float radius)
{
    constexpr int Blades = 5;
    for (int blade = 0; blade < Blades; ++blade) {
        // Blades stand 72 degrees apart around the brush's z axis, each twisted by 22 degrees. A
        // blade reaches from 0.125 to 0.975 of the radius, so its inner end is hidden in the hub
        // of 0.2.
        brush.at({}, {0, 0, 360.f / Blades * float(blade)})
            .at({0, radius * 0.55f, 0}, {0, 22, 0})
            .box({}, {radius * 0.42f, radius * 0.85f, 0.015f});
    }
    brush.rod({0, 0, -0.07f}, {0, 0, 0.05f}, radius * 0.2f, 6);
}

} // namespace

void crate(const Site& site, float size, Color color)
{
    site.draw(Crate, varied(color, site.chance())).box({0, size / 2, 0}, Vec3(size), 0.02f);
    block(site, Footing::Wood, Vec3(size));
}

void crateStack(const Site& site, Color color)
{
    // The two large crates end at about x = -0.02 and 0.06. The third stands on their tops at y =
    // 1.2 and bridges that gap, and the small one leans in from the -z side.
    crate(site.at({-0.62f, 0, 0}), 1.2f, color);
    crate(site.at({0.66f, 0, 0.08f}, 6), 1.2f, color);
    crate(site.at({-0.25f, 1.2f, 0.04f}, 17), 0.95f, color);
    crate(site.at({0.5f, 0, -1.02f}, -12), 0.75f, color);
}

void drum(const Site& site, Color color)
{
    const Color paint = varied(color, site.chance());
    // The profile climbs the wall, turns in over the rim and drops 3 cm, which leaves the lid sunk
    // below the edge.
    site.draw(Metal, paint).lathe({{0.29f, 0}, {0.29f, 0.87f}, {0.265f, 0.87f}, {0.265f, 0.84f}}, 9);
    // The hoops start at radius 0.31 and end at 0.295, just outside the wall's 0.29, so they are
    // not buried in it.
    for (const float y : {0.26f, 0.56f})
        site.draw(Metal, shaded(paint, 0.62f)).add(Shapes::lathe({{0.31f, y}, {0.295f, y + 0.05f}}, 9, false));
    site.collider(Footing::Metal).rod({}, {0, 0.87f, 0}, 0.3f, 6);
}

void drums(const Site& site, Color color)
{
    // The places are about 0.74 apart, or 0.66 after the factor of 0.9, which just clears two
    // hoops of radius 0.31. Multiplying x by 300 gives turns of -114, 108 and 6 degrees.
    for (const Vec3& place : Huddle)
        drum(site.at(place * 0.9f, place.x * 300), color);
}

void cask(const Site& site)
{
    site.draw(Planks, varied(rgb(0xb08352), site.chance()))
        .lathe({{0.28f, 0}, {0.355f, 0.28f}, {0.355f, 0.58f}, {0.28f, 0.86f}}, 8);
    // The hoops follow the bulge: at y = 0.14 the staves have a radius of about 0.318 and the hoop
    // 0.335. The upper hoop mirrors the lower one about half height, so a change to the staves has
    // to be carried over to both.
    site.draw(Metal, Iron)
        .add(Shapes::lathe({{0.335f, 0.14f}, {0.352f, 0.21f}}, 8, false))
        .add(Shapes::lathe({{0.352f, 0.65f}, {0.335f, 0.72f}}, 8, false));
    site.collider(Footing::Wood).rod({}, {0, 0.86f, 0}, 0.35f, 6);
}

void casks(const Site& site)
{
    for (const Vec3& place : Huddle)
        cask(site.at(place, place.x * 300));
}

void roadBlock(const Site& site, Color stripes)
{
    const Outline section{{-0.36f, 0},    {-0.36f, 0.12f}, {-0.15f, 0.36f}, {-0.12f, 0.85f},
                          {0.12f, 0.85f}, {0.15f, 0.36f},  {0.36f, 0.12f},  {0.36f, 0}};
    // The section is drawn in x and y and extruded along z, so the quarter turn is what lays the
    // block along x.
    site.at({}, 90).draw(Plaster, varied(rgb(0xd2cec4), site.chance())).extrude(section, 3);
    // The stripes lean with the upper face and stay about 16 mm in front of it: z is 0.16 at y =
    // 0.46, where the concrete is at 0.144. The half turn repeats them on the other side.
    for (const float yaw : {0.f, 180.f}) {
        for (const float x : {-1.2f, -0.5f, 0.2f, 0.9f}) {
            site.at({}, yaw)
                .draw(Metal, stripes)
                .polygon({{x - 0.1f, 0.46f, -0.16f},
                          {x + 0.1f, 0.76f, -0.142f},
                          {x + 0.42f, 0.76f, -0.142f},
                          {x + 0.22f, 0.46f, -0.16f}});
        }
    }
    // The collider takes a middle thickness of 0.36, while the foot of the block is 0.72 wide.
    block(site, Footing::Dirt, {3, 0.85f, 0.36f});
}

void sandbags(const Site& site, int bagsLong, Color color)
{
    constexpr Vec3 Size{0.74f, 0.28f, 0.5f};
    for (int row = 0; row < 3; ++row) {
        // The middle row has one bag fewer, which staggers the joints. It needs `bagsLong` of at
        // least 2 to hold any bag.
        const int count = bagsLong - row % 2;
        for (int i = 0; i < count; ++i) {
            // The shorter row gets longer bags so that it spans nearly the same length. With four
            // bags the spacing is 0.703 in the full rows and 2.812 / 3.3 = 0.852 in the middle
            // one.
            const float spacing = Size.x * 0.95f * float(bagsLong) / (float(count) + 0.3f * float(row % 2));
            const Site place = site.at({(float(i) - float(count - 1) / 2) * spacing, (float(row) + 0.5f) * Size.y, 0});
            place.at({}, (place.chance(1) - 0.5f) * 14)
                .draw(Canvas, varied(color, place.chance()))
                .add(bag({spacing * 1.1f, Size.y, Size.z}));
        }
    }
    block(site, Footing::Dirt, {Size.x * 0.95f * float(bagsLong), Size.y * 3, Size.z * 0.9f});
}

void table(const Site& site, Color color)
{
    // The brush is turned so that its z axis runs along the site's x; the boards are therefore 2.1
    // long in z here, but in x in the colliders below.
    const Brush boards = site.draw(Planks, color).at({}, {0, 90, 0});
    boards.box({0, 0.77f, 0}, {0.85f, 0.07f, 2.1f});
    for (const float side : {-1.f, 1.f}) {
        boards.box({side * 0.76f, 0.45f, 0}, {0.3f, 0.06f, 2.1f});
        const Brush legs = boards.tinted(shaded(color, 0.7f)).at({0, 0, side * 0.75f});
        // The crossbar passes under the table and carries both benches, whose undersides are at
        // 0.42. The legs slope inward from 0.6 at the floor to 0.25 at the top.
        legs.box({0, 0.38f, 0}, {1.75f, 0.09f, 0.06f})
            .beam({-0.6f, 0, 0}, {-0.25f, 0.75f, 0}, {0.08f, 0.1f})
            .beam({0.6f, 0, 0}, {0.25f, 0.75f, 0}, {0.08f, 0.1f});
    }
    // One box covers the table top and a lower, deeper one the benches, whose seats end at 0.48.
    block(site, Footing::Wood, {2.1f, 0.8f, 0.85f});
    block(site, Footing::Wood, {2.1f, 0.48f, 1.8f});
}

void sacks(const Site& site, Color color)
{
    pallets(site, 1);
    for (int layer = 0; layer < 3; ++layer) {
        for (const float z : {-0.27f, 0.27f}) {
            // The layer is turned first and the sack moved along z afterwards, so both sacks turn
            // about the middle of the pile. Steps of 93 degrees lay each layer across the one
            // below, slightly askew.
            const Site place = site.at({0, 0.26f + 0.23f * float(layer), 0}, float(layer) * 93).at({0, 0, z});
            place.draw(Canvas, varied(color, place.chance())).add(bag({1.1f, 0.23f, 0.55f}));
        }
    }
    // The top sacks are centred at 0.72 and 0.23 high, so the pile ends at about 0.84, pallet
    // included.
    block(site, Footing::Dirt, {1.1f, 0.84f, 1.1f});
}

void pallets(const Site& site, int count)
{
    constexpr float Height = 0.15f;
    for (int i = 0; i < count; ++i) {
        const Site layer = site.at({0, Height * float(i), 0}, site.chance(i) * 12);
        const Brush wood = layer.draw(Planks, varied(FreshWood, layer.chance()));
        // The deck fills the top 4 cm of each 15 cm layer and the three runners the 11 cm below
        // it, so stacked pallets touch.
        wood.box({0, Height - 0.02f, 0}, {1.25f, 0.04f, 1.2f});
        for (const float x : {-0.56f, 0.f, 0.56f})
            wood.box({x, 0.055f, 0}, {0.1f, 0.11f, 1.18f});
    }
    block(site, Footing::Wood, {1.25f, Height * float(count), 1.2f});
}

void tyres(const Site& site, int count)
{
    constexpr float Width = 0.27f;
    const Outline section{{0.4f, 0}, {0.47f, 0.07f}, {0.47f, 0.2f}, {0.4f, Width}, {0.24f, 0.24f}, {0.26f, 0.05f}};
    for (int i = 0; i < count; ++i) {
        // The numbers i and i + 9 give x and z separate chances for up to nine tyres; the tenth
        // would take its x from the number used for the first one's z.
        const Vec3 place{site.chance(i) * 0.14f, Width * float(i), site.chance(i + 9) * 0.14f};
        site.draw(Plaster, rgb(0x333335)).at(place).lathe(section, 9);
    }
    site.collider(Footing::Dirt).rod({}, {0, Width * float(count), 0}, 0.5f, 6);
}

void trafficCone(const Site& site)
{
    site.draw(Plaster, rgb(0xf0661e)).box({0, 0.02f, 0}, {0.4f, 0.04f, 0.4f}).cone({}, {0, 0.66f, 0}, 0.16f, 0.03f, 6);
    // The band tapers with the cone and stays 1 cm outside it: at y = 0.3 the cone's radius is
    // 0.101 and the band's 0.11.
    site.draw(Plaster).cone({0, 0.3f, 0}, {0, 0.44f, 0}, 0.11f, 0.083f, 6);
}

void dumpster(const Site& site, Color color)
{
    // After this turn the section's x runs along the site's z, so the low front faces -z.
    const Site sideways = site.at({}, -90);
    sideways.draw(Metal, color).extrude({{-0.5f, 0.14f}, {-0.66f, 1.1f}, {0.6f, 1.35f}, {0.6f, 0.14f}}, 2, 0.04f);
    for (const float x : {-0.5f, 0.5f}) {
        // The two lids follow the slope of the body a few centimetres above it, and leave a 5 cm
        // slit between them at x = 0.
        site.draw(Plaster, rgb(0x2d3033))
            .beam({x, 1.13f, -0.7f}, {x, 1.39f, 0.62f}, {0.95f, 0.07f})
            .box({x * 1.6f, 0.07f, 0}, {0.12f, 0.14f, 0.9f});
        site.draw(Metal, shaded(color, 0.7f)).box({x * 2.06f, 0.8f, 0}, {0.12f, 0.16f, 0.9f});
    }
    block(site, Footing::Metal, {2, 1.25f, 1.2f});
}

void container(const Site& site, Color color, std::string_view label)
{
    constexpr Vec3 Size{6, 2.6f, 2.44f};
    site.draw(Corrugated, color).box({0, Size.y / 2, 0}, Size - 0.1f);
    const Brush frame = site.draw(Metal, shaded(color, 0.72f));
    for (const float a : {-1.f, 1.f}) {
        for (const float b : {-1.f, 1.f}) {
            // Each of the four passes draws one upright, one long rail and one end rail, together
            // the twelve edges. Multiplying z by `b` for the upright matters: without it two
            // corners would get two posts and two none.
            const Vec3 edge = Vec3(a, b, a) * (Size / 2.f - 0.08f) + Axis::up * (Size.y / 2);
            frame.box({edge.x, Size.y / 2, edge.z * b}, {0.18f, Size.y, 0.18f})
                .box({0, edge.y, edge.z}, {Size.x - 0.3f, 0.15f, 0.15f})
                .box({edge.x, edge.y, 0}, {0.15f, 0.15f, Size.z - 0.3f});
            // The four passes put the door's lock bars at z = -0.7, -0.2, 0.2 and 0.7 on the +x
            // end.
            site.draw(Metal, rgb(0xb4b6b4))
                .box({Size.x / 2 - 0.02f, Size.y / 2, a * (0.45f + b * 0.25f)}, {0.05f, 2.4f, 0.045f});
        }
        // The yaw is 0 or 180, which puts the label on both long sides, level with the corrugated
        // face. An empty label draws nothing.
        lettering(site.at({}, 90 + 90 * a).at({0, 1.7f, 0.05f - Size.z / 2}), label, 0.5f, rgb(0xe9e4d8));
    }
    block(site, Footing::Metal, Size);
}

void stain(const Site& site, float size, Color color)
{
    // At 0.03 the patch lies above the stripes painted on a floor at 0.02, so the two don't
    // flicker.
    site.draw(Stain, color).at({0, 0.03f, 0}, {90, site.chance() * 360, 0}).add(Shapes::panel({size, size * 0.75f}));
}

void lampPost(const Site& site, float height)
{
    site.draw(Concrete, rgb(0xb0aca2)).cone({}, {0, 0.6f, 0}, 0.26f, 0.2f, 6);
    site.draw(Metal, rgb(0x596167))
        .add(Shapes::tube({{}, {0, height - 0.5f, 0}, {0, height - 0.1f, -0.4f}, {0, height, -1.2f}},
                          {0.1f, 0.06f, 0.05f}, 5))
        .box({0, height, -1.5f}, {0.36f, 0.15f, 0.8f});
    site.draw(Glow, rgb(0xfff0c8)).box({0, height - 0.09f, -1.55f}, {0.26f, 0.05f, 0.55f});
    // The collider covers the post but not the arm or the lamp.
    site.collider(Footing::Metal).rod({}, {0, height, 0}, 0.13f, 4);
}

void flag(const Site& site, float height, Color field, Color band)
{
    constexpr int Folds = 7;
    site.solid(Metal, rgb(0xd8d8d4)).cone({}, {0, height, 0}, 0.08f, 0.045f, 5);
    site.draw(Metal, rgb(0xd9b040)).sphere({0, height + 0.08f, 0}, Vec3(0.11f), 6);
    const auto at = [&](int fold, int row) {
        const float x = float(fold) / Folds;
        // The droop grows with the square of x and the wave with x itself, so the cloth is still
        // at the pole and swings most at its free end.
        return Vec3(x * 2.5f, height - 0.15f - 0.5f * float(row) - 0.45f * x * x,
                    std::sin(x * 9 + float(row) * 0.5f) * 0.26f * x);
    };
    for (int row = 0; row < 3; ++row) {
        Shape cloth;
        for (int fold = 0; fold < Folds; ++fold)
            cloth.append(Shapes::polygon({at(fold, row + 1), at(fold, row), at(fold + 1, row), at(fold + 1, row + 1)}));
        // The flipped copy shows the cloth from behind. Neighbouring rows use the same points
        // along their common edge, so no gap opens between the colours.
        site.distant().draw(Canvas, row == 1 ? band : field).add(cloth.shade(70)).add(cloth.flip());
    }
}

void wallFan(const Site& site, float radius)
{
    const Outline housing{
        {radius * 1.18f, 0}, {radius * 1.18f, 0.32f}, {radius * 1.04f, 0.32f}, {radius * 1.04f, 0.05f}};
    site.draw(Metal, rgb(0x8d9598)).at({}, {-90, 0, 0}).lathe(housing, 12);
    site.draw(Plaster, rgb(0x17191c)).rod({}, {0, 0, -0.08f}, radius * 1.06f, 12);
    // The blades alone go on the moving site, set at the hub inside the 0.32 deep housing. Their
    // tips stay within its inner radius of 1.04.
    fanBlades(site.at({0, 0, -0.2f}).moving(Motion::SlowFan).draw(Metal, rgb(0xb8bcb8)), radius);
}

void airConditioner(const Site& site)
{
    site.solid(Metal, rgb(0xb9bdb9)).box({0, 0.5f, 0}, {1.5f, 1, 1.2f}, 0.04f);
    site.draw(Corrugated, rgb(0x5a6064)).box({0, 0.48f, 0}, {1.2f, 0.6f, 1.24f});
    site.draw(Plaster, rgb(0x1d2023)).rod({0, 1, 0}, {0, 1.04f, 0}, 0.52f, 10);
    // The blades are built upright around z, so they are tipped by 90 degrees to turn flat above
    // the dark disc.
    fanBlades(site.at({0, 1.1f, 0}).moving(Motion::RoofFan).draw(Metal, rgb(0xb8bcb8)).at({}, {90, 0, 0}), 0.46f);
}

} // namespace kf::bake
