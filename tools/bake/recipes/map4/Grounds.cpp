/*
 * Lays the floor of the base and sets out the props on it, area by area. buildGrounds passes one
 * and the same Site to each helper, so positions throughout are in the base's frame, with x and z
 * on the ground, y up and yaw in degrees. The layout is fixed numbers rather than a search for
 * free space, so nothing here notices when two props are moved into each other. Floor patches,
 * sand tongues and the road through the gate share edges that have to move together.
 */
#include "Base.h"
#include "Equipment.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Clutter.h"
#include "bake/kit/props/Landscape.h"
#include "bake/kit/props/Steelwork.h"
#include "bake/kit/props/Vehicles.h"

namespace kf::bake::base {

using enum Finish;

namespace {

/// The two ruts of a lorry along an arc.
void ruts(const Site& site, Vec2 centre, Vec2 radii, float from, float to)
{
    // The offset is added to both radii, which keeps the two ruts 1.8 apart along the whole arc.
    for (const float offset : {-0.9f, 0.9f})
        stripe(site, Shapes::arc(centre, radii + offset, from, to, 10), 0.36f, shaded(Sand, 0.9f));
}

void ground(const Site& site)
{
    // The rectangles below tile the base edge to edge, so moving one edge means moving it in its
    // neighbours as well; z = -26, for example, is shared by the first three. The road's 7 wide
    // strip lines up with the one that gate() in Desert.cpp continues outside.
    constexpr Paint Dunes{Drifts, Sand}, Apron{Slabs, rgb(0xd2cab8)}, Road{Dirt, Asphalt};
    constexpr Paint Gravel{Dirt, rgb(0xd2b68c)};
    floor(site, {West, South}, {-3.5f, -26}, Dunes);
    floor(site, {West, -26}, {-30, 6}, Dunes);
    floor(site, {-30, -26}, {-3.5f, -15}, Gravel);
    floor(site, {-30, -15}, {-3.5f, 6}, Dunes);
    floor(site, {West, 6}, {-30, 25}, Apron);
    floor(site, {-30, 6}, {-3.5f, 12}, Gravel);
    floor(site, {-30, 12}, {-12, 25}, Dunes);
    floor(site, {West, 25}, {-12, North}, Dunes);
    floor(site, {-3.5f, South}, {3.5f, 12}, Road);
    floor(site, {3.5f, South}, {East, -12}, Dunes);
    floor(site, {3.5f, -12}, {East, -6}, Road);
    floor(site, {3.5f, -6}, {16, 12}, Dunes);
    floor(site, {-12, 12}, {16, North}, Apron);
    floor(site, {16, -6}, {East, North}, Apron);
    // Dashes of 2 with gaps of 2.5. The last starts at 5.5 and ends at 7.5, short of the road's
    // end at 12.
    for (float z = -35; z < 9; z += 4.5f)
        stripe(site, {{0, z}, {0, z + 2}}, 0.18f, Chalk);
    for (float x = 6; x < 36; x += 4.5f)
        stripe(site, {{x, -9}, {x + 2, -9}}, 0.18f, Chalk);
    ruts(site, {-24, -30}, {19, 17}, 20, 120);
    ruts(site, {-5, 24}, {22, 26}, 185, 268);
    ruts(site, {22, -13}, {14, 13}, 190, 310);
    // Each tongue is x, z, width and depth. They lie across the seams between floor patches and
    // break up the straight edges: the one at (11, -6) covers the line where road meets dune. A
    // seam that moves has to take its tongues along.
    for (const Vec4& tongue :
         {Vec4(-4, -27, 2.6f, 5),  Vec4(4, -18, 2.4f, 4),   Vec4(-4, -9, 2.2f, 4.5f), Vec4(4, 5, 2.4f, 5),
          Vec4(11, -6, 5, 2),      Vec4(30, -12, 6, 2.4f),  Vec4(16, 5, 2.6f, 6),     Vec4(-9, 12, 5, 2.8f),
          Vec4(9, 12, 5, 2.2f),    Vec4(-12, 19, 2.5f, 5),  Vec4(13, -12, 4, 1.8f),   Vec4(-29, -25, 4, 3.5f),
          Vec4(-29, -16, 4.5f, 3), Vec4(-18, -26, 6, 2.2f), Vec4(-19, -15, 5.5f, 2),  Vec4(-9, -15, 4, 1.6f),
          Vec4(-29, 6, 5, 2.4f),   Vec4(-16, 6, 6, 1.8f),   Vec4(-24, 12, 5, 1.8f),   Vec4(-30, 22, 3, 5)})
        drift(site.at({tongue.x, 0, tongue.y}), {tongue.z, 0.16f, tongue.w}, Sand);
}

void windsock(const Site& site)
{
    site.solid(Metal, Chalk).rod({}, {0, 5.5f, 0}, 0.06f, 5);
    for (float band = 0; band < 4; ++band) {
        // The curve of the sleeve, dropping with the square of the distance, from 5.3 at the pole
        // to 4.74 at the tip. Each band ends at the point and radius where the next begins, as
        // 0.33 - 0.05 = 0.28.
        const auto along = [](float x) { return Vec3(x * 0.5f, 5.3f - 0.035f * x * x, 0); };
        site.draw(Canvas, int(band) % 2 == 0 ? rgb(0xf0661e) : Chalk)
            .cone(along(band), along(band + 1), 0.33f - band * 0.05f, 0.28f - band * 0.05f, 6);
    }
}

void airfield(const Site& site)
{
    // The markings and the helicopter are placed from this frame and move with it. The stripe that
    // leads away and the props around the pad use base coordinates and do not.
    const Site pad = site.at({29, 0, 6});
    stripe(pad, Shapes::arc({}, Vec2(7.5f), 0, 360, 24), 0.4f, Hazard);
    stripe(pad, {{-2, -3}, {-2, 3}}, 0.7f, Chalk);
    stripe(pad, {{2, -3}, {2, 3}}, 0.7f, Chalk);
    // The crossbar ends at 1.4, while the inner edges of the 0.7 wide uprights are at 1.65, so the
    // stripes do not overlap.
    stripe(pad, {{-1.4f, 0}, {1.4f, 0}}, 0.7f, Chalk);
    // Starts just outside the ring, whose outer edge is at z = 6 + 7.5 + 0.2 = 13.7.
    stripe(site, {{29, 13.8f}, {29, 33}}, 0.25f, Hazard);
    helicopter(pad.at({-0.5f, 0, 0}, 155));
    windsock(site.at({39.5f, 0, -2}, 200));
    truck(site.at({27.5f, 0, 27}, 80), Khaki, Olive);
    crateStack(site.at({35, 0, 32}));
    generator(site.at({31, 0, 34.6f}));
    drums(site.at({34, 0, 25}), Signal);
    drums(site.at({21.5f, 0, 19.5f}), Petrol);
    tyres(site.at({37.5f, 0, 20.5f}), 3);
    ammunition(site.at({19.5f, 0, 7.5f}, 10));
    ammunition(site.at({24, 0, 14}, -20));
    ammunition(site.at({23, 0, -3.5f}, 30));
    roadBlock(site.at({17.5f, 0, 13}, 8));
    roadBlock(site.at({17, 0, -2}, -25));
    drums(site.at({20.5f, 0, 2.2f}), Hazard);
    for (const Vec3& place : {Vec3(22, 0, 11), Vec3(34, 0, -1), Vec3(26, 0, -2.5f), Vec3(33, 0, 15)})
        trafficCone(site.at(place));
    for (const Vec3& place : {Vec3(29, 0, 18), Vec3(27, 0, 4), Vec3(20, 0, -9), Vec3(0, 0, -14), Vec3(3, 0, 16)})
        stain(site.at(place), 3.5f, rgb(0x15120e, 0.28f));
}

// Sets out the middle of the base on both sides of the road. The road blocks at (1.2, 9) and (1.8,
// -11) stand within the road but off its centre line, and the one that camp() places near the gate
// is on the other side of that line.
void paradeGround(const Site& site)
{
    flag(site.at({-5.5f, 0, 19}), 10, Olive, Hazard);
    tank(site.at({9.5f, 0, 16.5f}, 150), Khaki);
    // A count of 3 makes a row of 4.05, since a basket is 1.35 wide; allow for that length when
    // moving it.
    gabions(site.at({-8.5f, 0, 20.2f}), 3);
    sandbags(site.at({-5.5f, 0, 7}, 25), 4, Khaki);
    sandbags(site.at({6, 0, 3.5f}, -10), 4, Khaki);
    gabions(site.at({-12, 0, -3.5f}, 70), 2);
    roadBlock(site.at({1.2f, 0, 9}, 4), Signal);
    ammunition(site.at({-2.5f, 0, 13.5f}, 15));
    ammunition(site.at({-7, 0, 1}, 60));
    drums(site.at({-10, 0, 9}), Petrol);
    crate(site.at({6.5f, 0, 9}, 20));
    crate(site.at({12.5f, 0, 1}, 40));
    roadBlock(site.at({1.8f, 0, -11}, -6), Signal);
    roadBlock(site.at({11.5f, 0, -9.5f}, 75));
    sandbags(site.at({7.5f, 0, -4.8f}, 30), 3, Khaki);
    ammunition(site.at({7, 0, -13.5f}, 10));
    drums(site.at({16.5f, 0, -11.5f}), Signal);
}

void camp(const Site& site)
{
    // A tent's door is at its own -z, so a yaw of -90 turns it to +x. This tent and the next two
    // open onto the shared space with the tables; the fourth stands apart, further north.
    tent(site.at({-35.5f, 0, -20.5f}, -90), Olive);
    tent(site.at({-27, 0, -10.5f}, -20), rgb(0x8d9264));
    tent(site.at({-23.5f, 0, -32}, 190), Khaki);
    tent(site.at({-16.5f, 0, 16.5f}, 8), Khaki);
    table(site.at({-21, 0, -19}, 130));
    table(site.at({-31.5f, 0, -16}, 10));
    sandbags(site.at({-16, 0, -14.5f}, 40), 3, Khaki);
    sandbags(site.at({-9.5f, 0, -27.5f}, 100), 3, Khaki);
    sacks(site.at({-18.5f, 0, -27}, 20));
    drums(site.at({-21.5f, 0, -13.5f}), Petrol);
    ammunition(site.at({-12, 0, -20.5f}, 70));
    crate(site.at({-13.5f, 0, -30.5f}, 15));
    crateStack(site.at({-12.5f, 0, -11}, 40));
    gabions(site.at({-7.5f, 0, -34.5f}, 90), 3);
    roadBlock(site.at({-1.8f, 0, -33}), Signal);
}

void fuelDump(const Site& site)
{
    // Turned to lie along z. Each tank is 6.6 long, so with centres at 11 and 20 there is a gap of
    // 2.4 between them.
    fuelTank(site.at({-37.5f, 0, 11}, -90));
    fuelTank(site.at({-37.5f, 0, 20}, -90));
    // Centred at z = 15.5, midway between the two tanks, as a screen in front of that gap.
    gabions(site.at({-32.5f, 0, 15.5f}, 90), 4);
    generator(site.at({-30.5f, 0, 26}, -20));
    satelliteDish(site.at({-35, 0, 31.5f}, -35), 3.4f);
    drums(site.at({-33, 0, 9}), Signal);
    drums(site.at({-24, 0, 1}), Signal);
    sandbags(site.at({-19.5f, 0, -5.5f}, -5), 4, Khaki);
    ammunition(site.at({-16.5f, 0, -1}, -20));
    sacks(site.at({-15, 0, 6}, 20));
    pallets(site.at({-28, 0, 18}), 4);
    // Cable ends are bare points in the base's frame. This one comes down just above the generator
    // at (-30.5, 26), so it has to be moved along with it.
    cable(site.draw(Metal, Soot), {-25.5f, 4.6f, 24}, {-31, 2, 26}, 0.5f);
    cable(site.draw(Metal, Soot), {-22, 9, 26}, {-6.5f, 7.8f, 28}, 1.2f, 0.035f);
}

void stores(const Site& site)
{
    container(site.at({37, 0, -18}, 12), Hazard, "KRN 208");
    container(site.at({37.5f, 0, -31}, 80), Petrol, "NORDA");
    // Stands on top of the container before it, hence the y of 2.6, and is turned 6 degrees
    // further so that the stack looks uneven.
    container(site.at({37.4f, 2.6f, -30.6f}, 86), Signal);
    // The net is centred on the truck in the next line. Its middle hangs at about 3.3, so whatever
    // stands under it has to stay lower.
    shadeNet(site.at({28, 0, -29.5f}, 5), {9, 9});
    truck(site.at({28, 0, -29.5f}, -110), Olive, Khaki);
    generator(site.at({14, 0, -20}, 100));
    crateStack(site.at({28, 0, -15.5f}, 160));
    tyres(site.at({32, 0, -14}), 3);
    pallets(site.at({17.5f, 0, -15.5f}), 3);
}

void scrub(const Site& site)
{
    for (const Vec3& place :
         {Vec3(-28, 0, 7), Vec3(-30, 0, -27.5f), Vec3(8, 0, -23), Vec3(-9, 0, -6), Vec3(12.5f, 0, 7.5f),
          Vec3(-26, 0, 13), Vec3(-39, 0, -13), Vec3(-17, 0, -35), Vec3(-17, 0, -8.5f)}) {
        // Multiplying x by 50 gives each patch its own yaw without a further number in the table.
        // The tufts are placed in the turned frame and swing round with it.
        const Site patch = site.at(place, place.x * 50);
        boulder(patch, Vec3(0.6f, 0.4f, 0.5f) * (0.6f + 0.7f * patch.chance()), rgb(0xd4a474));
        for (const Vec3& tuft : {Vec3(0.9f, 0, 0.2f), Vec3(-1.4f, 0, 1.6f)})
            weeds(patch.at(tuft).scaled(1.4f), rgb(0xa8a058));
    }
    // Here the vector is a full position followed by a yaw, unlike the packed tables above.
    for (const Vec4& lamp :
         {Vec4(-4.6f, 0, -36, -90), Vec4(-12.8f, 0, 22, -45), Vec4(19.3f, 0, 21.5f, 0), Vec4(41.5f, 0, 8, 90)})
        lampPost(site.at(Vec3(lamp), lamp.w));
}

} // namespace

// The helpers do not pass anything to each other, so an area can be reworked alone as long as its
// props keep clear of the rest.
void buildGrounds(const Site& site)
{
    ground(site);
    airfield(site);
    paradeGround(site);
    camp(site);
    fuelDump(site);
    stores(site);
    scrub(site);
}

} // namespace kf::bake::base
