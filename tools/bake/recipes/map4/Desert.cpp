/*
 * Raises the rim of the desert map and what is seen beyond it: a ring of slab walls with a gate, a
 * backdrop of hills, rocks and wind turbines, and scattered palms. buildDesert is the entry; it
 * passes a Site, a local frame, to each helper, which draws around that frame's origin. Signs and
 * fronts look toward -z, so the yaw given to at() decides which way a thing faces. The walls leave
 * a gap sized for the gate, so the two have to change together.
 */
#include "Base.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Clutter.h"
#include "bake/kit/props/Landscape.h"
#include "engine/math/Random.h"

namespace kf::bake::base {

using enum Finish;

namespace {

/// A row of concrete slabs with sand blown against it. It faces whoever has `from` on the left and `to` on the right.
void blastWall(const Site& site, Vec2 from, Vec2 to)
{
    constexpr float Height = 3.7f;
    const Site start = along(site, from, to);
    // The slab count is rounded first and the width then stretched to fit, so the slabs fill the
    // wall exactly: a length of 10 gives 4 slabs of 2.5. A wall has to be at least 1.2 long, or
    // the count rounds to zero and the width divides by it.
    const float length = glm::distance(from, to), slabs = std::round(length / 2.4f), width = length / slabs;
    for (float i = 0; i < slabs; ++i) {
        const Site slab = start.at({(i + 0.5f) * width, 0, 0.2f});
        const float x = width / 2, top = Height + 0.25f * slab.chance();
        // Odd slabs stand 0.08 further back, which keeps the faces of neighbours out of one plane.
        slab.draw(Concrete, shaded(blend(Trim, Grey, slab.chance(1)), 0.95f))
            .at({0, 0, 0.08f * float(int(i) % 2) + 0.04f * slab.chance(2)})
            .extrude({{-x, 0}, {-x, top - 0.25f}, {0.25f - x, top}, {x - 0.25f, top}, {x, top - 0.25f}, {x, 0}}, 0.35f);
        // Slabs 3, 9, 15 and so on get a drift, so a wall of fewer than four slabs has none.
        if (int(i) % 6 == 3)
            drift(slab, {4.5f + 2 * slab.chance(3), 0.6f + 0.4f * slab.chance(4), 3}, Sand);
    }
    start.draw(Concrete, Grey).span({0, 0, -0.25f}, {length, 0.4f, 0.7f});

    // One plain box serves the whole wall, so the uneven slab tops and the kerb have no part in
    // collision.
    start.collider(Footing::Dirt).span({}, {length, Height, 0.5f});
}

// The posts are 1.4 wide around x = ±4.6. Their inner faces at ±3.9 are where the 7.8 long fence
// begins and ends, and their outer faces at ±5.3 cover the wall ends that buildDesert leaves at
// ±5.2.
void gate(const Site& site)
{
    for (const float side : {-1.f, 1.f}) {
        site.solid(Concrete, Sandstone).box({side * 4.6f, 3, 0}, {1.4f, 6, 1.4f}, 0.08f);
        site.draw(Metal, Hazard).box({side * 4.6f, 1.2f, 0}, {1.46f, 0.6f, 1.46f});
    }
    site.draw(Metal, Olive).box({0, 5.3f, 0}, {7.9f, 1, 0.3f});
    lettering(site.at({0, 5.3f, -0.15f}), "CHECKPOINT", 0.6f, Chalk);
    fence(site.at({-3.9f, 0, 0}), 7.8f);
    site.distant()
        .draw(Dirt, Asphalt)
        .polygon({{-3.5f, 0.03f, 0}, {-3.5f, 0.05f, 90}, {3.5f, 0.05f, 90}, {3.5f, 0.03f, 0}});
    // Seven rods of length 1 run from -3.5 to 3.5. The index x + 3.5 is a whole number from 0 to
    // 6, so both end rods get the Signal colour.
    for (float x = -3.5f; x < 3; ++x)
        site.draw(Metal, int(x + 3.5f) % 2 == 0 ? Signal : Chalk)
            .rod({x, 1.05f, -1.2f}, {x + 1, 1.05f, -1.2f}, 0.07f, 5);
    site.solid(Metal, Hazard).box({-3.6f, 0.6f, -1.2f}, {0.45f, 1.2f, 0.45f});
    // The two runs mirror each other, since -15 + 9.6 = -5.4. They sit 0.05 above the Height of
    // blastWall and have to rise with it.
    for (const float x : {-15.f, 5.4f})
        razorWire(site.at({x, 3.75f, 0.25f}), 9.6f);
}

/// A flat-topped rock in bands of colour, on a skirt of scree.
void mesa(const Site& site, float radius, float height)
{
    // Each entry is an edge ring: x scales the radius, y the height. Five rings bound four bands,
    // so Strata needs one entry more than Tints. The first y is negative to sink the skirt's foot
    // below the ground.
    constexpr std::array Strata{Vec2(1.8f, -0.02f), Vec2(1.08f, 0.4f), Vec2(1, 0.68f), Vec2(0.9f, 0.72f),
                                Vec2(0.84f, 1)};
    constexpr std::array Tints{rgb(0xdca872), rgb(0xc0703f), rgb(0xecbc88), rgb(0xcc7c48)};
    const int sides = 8 + int(radius / 3);
    // Neighbouring faces ask for the same corner separately, so it has to come out the same each
    // time; the chance index therefore depends on side and band alone. Dividing side by 2 or 3
    // lets adjacent corners share a value, which makes broad buttresses, while even sides are
    // pulled in as gullies.
    const auto corner = [&](int side, int band) {
        // Wraps side + 1 on the last face back to corner 0, which closes the ring.
        side %= sides;
        const float crag = site.chance(side + band * sides), gully = side % 2 == 0 ? 0.16f : 0;
        const float reach = (0.8f + 0.3f * site.chance(side / 2) - gully + 0.1f * crag) * radius;
        const float rise = Strata[band].y * (0.86f + 0.1f * site.chance(side / 3 + 50) + 0.07f * crag) * height;
        return angleAxis(360 * float(side) / float(sides), Axis::up) * Vec3(0, rise, Strata[band].x * reach);
    };
    for (int side = 0; side < sides; ++side) {
        for (int band = 0; band < std::ssize(Tints); ++band) {
            site.draw(Drifts, shaded(Tints[band], side % 2 == 0 ? 0.86f : 1))
                .polygon(
                    {corner(side + 1, band), corner(side + 1, band + 1), corner(side, band + 1), corner(side, band)});
        }
        // The cap is a fan of triangles around the peak. The 4 is the index of the last ring in
        // Strata and has to follow its length.
        site.draw(Drifts, Tints[0]).polygon({corner(side + 1, 4), Axis::up * height, corner(side, 4)});
    }
}

void windTurbine(const Site& site)
{
    constexpr float Hub = 34;
    site.draw(Plaster, Chalk).cone({}, {0, Hub, 0}, 1.1f, 0.55f, 6).box({0, Hub, 0.6f}, {1.5f, 1.5f, 4});
    // Three blades look the same after a third of a turn, so a starting roll within 120 degrees
    // covers every distinct pose. The frame sits on the hub because the blades are laid out around
    // its origin.
    const Brush rotor =
        site.at({0, Hub, -1.7f}, {0, 0, site.chance() * 120}).moving(Motion::Wheel).draw(Plaster, Chalk);
    for (const float roll : {0.f, 120.f, 240.f})
        rotor.at({}, {0, 0, roll}).extrude({{-0.3f, 0}, {-0.2f, 15}, {1.2f, 3}, {0.3f, 0}}, 0.3f);
}

void skyline(const Site& site)
{
    surroundings(site, {West, South}, {East, North}, 460, Drifts, shaded(Sand, 0.94f));
    hills(site,
          {.distance = 330, .depth = 100, .height = 80, .foot = rgb(0xc9a37c), .crest = rgb(0xa8806e), .seed = 7});
    const Site far = site.distant();
    // Turns first and then moves out along the turned z axis, so whatever stands there has its -z
    // front toward the middle of the map. Bearing 0 lies along +z.
    const auto toward = [&](float bearing, float distance) { return far.at({}, bearing).at({0, 0, distance}); };
    // Each rock is packed as bearing, distance, radius, height.
    for (const Vec4& rock : {Vec4(-32, 190, 42, 52), Vec4(-8, 250, 14, 66), Vec4(22, 210, 48, 44),
                             Vec4(58, 170, 16, 46), Vec4(100, 230, 55, 50), Vec4(165, 200, 36, 42),
                             Vec4(190, 240, 13, 56), Vec4(262, 180, 44, 46), Vec4(292, 240, 18, 60)})
        mesa(toward(rock.x, rock.y), rock.z, rock.w);
    // The stream is local and has a fixed seed, so random draws made elsewhere do not shift these
    // drifts.
    RandomStream random(4);
    // Fifteen drifts, 24 degrees apart with up to 12 of jitter, so neighbours keep at least 12
    // degrees between them.
    for (float bearing = 0; bearing < 360; bearing += 24)
        drift(toward(bearing + random.real(0, 12), random.real(92, 125)), {random.real(34, 50), random.real(8, 14), 26},
              Sand);
    for (const float bearing : {72.f, 128.f, 142.f, 226.f})
        windTurbine(toward(bearing, 135));
}

void palm(const Site& site, float height)
{
    constexpr int Fronds = 11;
    const Site turned = site.at({}, site.chance() * 360);
    // The crown leans out by 13% of the height, 1.3 for a palm of 10; the random turn above
    // decides in which direction.
    const Vec3 crown{height * 0.13f, height, 0};
    turned.solid(Planks, rgb(0xa08058))
        .add(Shapes::tube({{}, crown * Vec3(0.15f, 0.35f, 0), crown * Vec3(0.5f, 0.7f, 0), crown},
                          {0.33f, 0.22f, 0.18f, 0.22f}, 5, false));
    std::vector<Path> leaf;
    // Each rib is half width, height and distance along the leaf. Its edges hang 0.6 of the half
    // width below the spine, which folds the leaf along its middle.
    for (const Vec3& rib :
         {Vec3(0.05f, 0, 0), Vec3(0.45f, 0.6f, 1.2f), Vec3(0.4f, 0.45f, 2.4f), Vec3(0.02f, -0.5f, 3.5f)})
        leaf.push_back(
            {{-rib.x, rib.y - rib.x * 0.6f, rib.z}, {0, rib.y, rib.z}, {rib.x, rib.y - rib.x * 0.6f, rib.z}});
    for (int i = 0; i < Fronds; ++i) {
        // The pitch cycles through -26, 0 and 26 degrees, so successive fronds do not lie in one
        // cone.
        turned.draw(Canvas, blend(rgb(0x5c8a3a), rgb(0x9aa848), site.chance(i)))
            .at(crown, {float(i % 3) * 26 - 26, float(i) * 360 / Fronds, 0})
            .add(Shapes::loft(leaf, false));
    }
}

void palms(const Site& site)
{
    // The y of each place is the palm's height, not a position, so it is zeroed when the site is
    // made.
    for (const Vec3& place :
         {Vec3(-14.5f, 8, 25), Vec3(-15.5f, 10.5f, 29), Vec3(17.5f, 10, 26), Vec3(-15, 8.5f, -36), Vec3(40, 9, 14)})
        palm(site.at({place.x, 0, place.z}), place.y);
    for (const Vec3& place : {Vec3(-49, 11, -18), Vec3(-52, 13, -14), Vec3(49, 12, -26), Vec3(-24, 11, -44)})
        palm(site.distant().at({place.x, 0, place.z}), place.y);
}

} // namespace

// The walls run round in one direction, so by blastWall's left and right rule they all face into
// the base. Swapping the ends of one would turn its front outwards.
void buildDesert(const Site& site)
{
    blastWall(site, {West, South}, {West, North});
    blastWall(site, {West, North}, {East, North});
    blastWall(site, {East, North}, {East, South});
    blastWall(site, {East, South}, {5.2f, South});
    blastWall(site, {-5.2f, South}, {West, South});
    gate(site.at({0, 0, South}, 180));
    // The path repeats its first corner to close the loop, and unlike the walls it has no gap at
    // the gate.
    barrier(site, {{West, South}, {West, North}, {East, North}, {East, South}, {West, South}});
    skyline(site);
    palms(site);
}

} // namespace kf::bake::base
