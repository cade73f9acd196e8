/*
 * Builds the army's vehicles, shelters and stores as props that other recipes place. Each function
 * draws around the origin of the Site it is given, with the ground at y = 0, so the caller's
 * position and yaw move the whole prop. Fine shapes made with draw() are often paired with a much
 * plainer collider(), and the two have to be kept in step by hand. Many parts are fitted to each
 * other by plain numbers, such as bands that follow a hull or ropes that meet a tent frame.
 */
#include "Equipment.h"

#include "Base.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Clutter.h"
#include "bake/kit/props/Steelwork.h"

namespace kf::bake::base {

using enum Finish;

namespace {

constexpr Color Glass = rgb(0x35566e);

/// A rounded hull through sections of (x, height of the middle, width, depth).
Shape hull(std::initializer_list<Vec4> sections)
{
    std::vector<Path> rings;
    for (const Vec4& section : sections) {
        const Outline outline =
            Shapes::roundedRectangle({section.z, section.w}, std::min(section.z, section.w) * 0.36f);
        rings.push_back(Shapes::ring(outline, {{section.x, section.y, 0}, fromEuler({0, 90, 0})}));
    }
    return Shapes::loft(rings);
}

void rotors(const Site& site)
{
    const Brush dark = site.draw(Metal, Iron);
    dark.rod({0, 3, 0}, {0, 3.9f, 0}, 0.11f, 6).rod({0, 3.75f, 0}, {0, 3.95f, 0}, 0.4f, 6);
    // Four blades, 90 degrees apart. The second beam starts where the first ends, and the coloured
    // tip where the second ends, so the droop is one unbroken line.
    for (const float yaw : {35.f, 125.f, 215.f, 305.f}) {
        const Brush blade = dark.at({0, 3.87f, 0}, {0, yaw, 0});
        blade.beam({0, 0, 0.3f}, {0, -0.05f, 3}, {0.4f, 0.05f}).beam({0, -0.05f, 3}, {0, -0.3f, 5.6f}, {0.4f, 0.05f});
        blade.tinted(Hazard).beam({0, -0.3f, 5.6f}, {0, -0.37f, 6.1f}, {0.4f, 0.05f});
    }
    // Only the tail rotor gets a motion; the main one above is still. The crossed blades differ in
    // thickness, 0.04 and 0.05, so that their faces do not coincide in the middle. The shaft
    // reaches back to z = -0.02, inside the tail fin.
    site.at({-8.3f, 3.5f, -0.22f})
        .moving(Motion::SlowFan)
        .draw(Metal, Iron)
        .box({}, {2, 0.18f, 0.04f})
        .box({}, {0.18f, 2, 0.05f})
        .rod({0, 0, -0.08f}, {0, 0, 0.2f}, 0.1f, 5);
}

void caterpillar(const Site& site, Color paint)
{
    const Outline belt{{-2.3f, 0}, {-3, 0.6f}, {-2.8f, 1.05f}, {2.8f, 1.05f}, {3.1f, 0.65f}, {2.3f, 0}};
    site.draw(Corrugated, rgb(0x4a4640)).extrude(belt, 0.6f);
    site.draw(Metal, paint).box({0, 1.08f, 0}, {6.1f, 0.36f, 0.76f}, 0.05f);
    // Six wheels from -2 to 2. The limit of 2.1 leaves room for rounding in the repeated 0.8
    // steps, which could otherwise drop the last wheel. They stick out 0.04 beyond each side of
    // the belt.
    for (float x = -2; x < 2.1f; x += 0.8f)
        site.draw(Metal, shaded(paint, 0.8f)).rod({x, 0.42f, -0.34f}, {x, 0.42f, 0.34f}, 0.35f, 8);
}

} // namespace

void helicopter(const Site& site)
{
    const Brush body = site.draw(Metal, Olive);
    body.add(hull({{-8.2f, 2.3f, 0.25f, 0.35f},
                   {-3.6f, 2, 0.8f, 0.95f},
                   {-2, 1.65f, 2.2f, 2},
                   {1.9f, 1.6f, 2.3f, 2.1f},
                   {3.2f, 1.15f, 1.9f, 1.15f},
                   {4, 1.1f, 0.8f, 0.55f}}));
    site.draw(Plaster, Glass).add(hull({{1.7f, 1.95f, 2.2f, 1.3f}, {2.6f, 1.85f, 2, 1.25f}, {3.5f, 1.4f, 1.3f, 0.5f}}));
    // This frame follows the top of the glass: at x = 2.6 the glass ends at 1.85 + 0.625 = 2.475
    // and the tube runs at 2.48. Reshaping the glass means moving these points.
    body.tube({{1.8f, 2.63f, 0}, {2.6f, 2.48f, 0}, {3.52f, 1.66f, 0}}, 0.05f, 4);
    body.tinted(shaded(Olive, 0.85f))
        .add(hull({{-2.6f, 2.75f, 0.7f, 0.5f},
                   {-1.6f, 2.85f, 1.3f, 0.9f},
                   {0.7f, 2.85f, 1.3f, 0.9f},
                   {1.4f, 2.65f, 0.8f, 0.4f}}));
    body.extrude({{-7.3f, 2.3f}, {-8.3f, 3.9f}, {-8.8f, 3.9f}, {-8.3f, 2.1f}}, 0.16f)
        .box({-6.2f, 2.2f, 0}, {0.7f, 0.08f, 2.6f});
    // A painted band that wraps the tail 0.02 proud of it on each side. At x = -5.5 the body's
    // loft is about 0.57 by 0.70, and the band is 0.61 by 0.74 around the same middle.
    site.draw(Metal, Signal).add(hull({{-5.5f, 2.125f, 0.61f, 0.74f}, {-5, 2.09f, 0.67f, 0.81f}}));
    site.draw(Metal, Soot).rod({-2.4f, 2.8f, 0}, {-3.1f, 2.9f, 0}, 0.22f, 6);
    // The second side is the first one turned by 180 degrees rather than mirrored, so the
    // lettering reads the right way round on both.
    for (const float yaw : {0.f, 180.f}) {
        const Site flank = site.at({}, yaw).at({0, 0, -1.15f});
        flank.draw(Metal, shaded(Olive, 0.8f)).box({0, 1.6f, 0.05f}, {2.5f, 1.3f, 0.2f}, 0.04f);
        for (const float x : {-0.6f, 0.6f})
            flank.draw(Plaster, Glass).box({x, 1.87f, 0}, {0.85f, 0.52f, 0.14f});
        lettering(flank.at({0, 1.27f, -0.05f}), "K-47", 0.32f, Chalk);
        // The skids are drawn in the helicopter's own frame, not the turned flank, because both
        // curl up at the nose. Only their z changes sign.
        const float z = yaw == 0 ? -1.25f : 1.25f;
        const Brush skid = site.draw(Metal, Iron);
        skid.tube({{-1.8f, 0.07f, z}, {2.3f, 0.07f, z}, {2.8f, 0.35f, z}}, 0.07f, 5);
        for (const float x : {-1.f, 1.5f})
            skid.tube({{x, 0.07f, z}, {x, 0.55f, z * 0.9f}, {x, 0.8f, z * 0.5f}}, 0.06f, 4);
    }
    rotors(site);
    // A prism for the cabin and a beam for the tail. The prism goes down to the ground, so it also
    // fills the space between the skids; the rotors are left out.
    site.collider(Footing::Metal)
        .extrude({{-2.2f, 0}, {-3.4f, 2.4f}, {-1.6f, 3.2f}, {1.9f, 2.7f}, {3.9f, 1.2f}, {3, 0}}, 2.2f)
        .beam({-3, 2, 0}, {-8.3f, 2.3f, 0}, {0.5f, 0.6f});
}

void tank(const Site& site, Color paint)
{
    const Outline side{{-2.8f, 0.45f}, {-3, 1.5f}, {1.7f, 1.5f}, {3.1f, 0.95f}, {2.5f, 0.45f}};
    site.draw(Metal, paint).extrude(side, 2.3f, 0.06f);
    site.draw(Corrugated, Iron).box({-2.1f, 1.52f, 0}, {1.2f, 0.08f, 1.7f});
    // The tracks overlap the hull slightly: it ends at z = 1.15 and they begin at 1.05.
    for (const float z : {-1.35f, 1.35f}) {
        caterpillar(site.at({0, 0, z}), paint);
        site.draw(Metal, Olive).box({-1.8f, 1.42f, z}, {1.3f, 0.34f, 0.5f}, 0.03f);
    }
    // Hatch, gun, roll and aerial all hang on this frame, so one yaw turns them together.
    const Site turret = site.at({0, 1.5f, 0}, -24);
    turret.solid(Metal, shaded(paint, 1.05f))
        .scaled({1.3f, 1, 1})
        .add(Shapes::lathe({{1, 0}, {1.25f, 0.25f}, {0.9f, 0.85f}}, 6).shade(0));
    // The thick sleeve has to lie on the barrel's line, which climbs from 0.53 to 0.8 between x =
    // 2 and 5: at 3.2 that gives about 0.64, as used here.
    turret.draw(Metal, shaded(paint, 0.8f))
        .rod({-0.3f, 0.85f, 0.3f}, {-0.3f, 1.05f, 0.3f}, 0.36f)
        .cone({1, 0.45f, 0}, {2, 0.53f, 0}, 0.3f, 0.15f, 6)
        .rod({2, 0.53f, 0}, {5, 0.8f, 0}, 0.085f, 6)
        .rod({3.2f, 0.64f, 0}, {3.8f, 0.69f, 0}, 0.14f, 6);
    turret.draw(Canvas, Olive).rod({-1.55f, 0.55f, -0.6f}, {-1.55f, 0.55f, 0.6f}, 0.24f, 6);
    strut(turret.draw(Metal, Iron), {-0.8f, 0.8f, -0.5f}, {-1.1f, 3.2f, -0.5f}, 0.02f);
    // Covers hull and tracks down to the ground as one block, without the gun, which reaches well
    // past the nose.
    site.collider(Footing::Metal).extrude({{-3, 0}, {-3, 1.5f}, {1.7f, 1.5f}, {3.1f, 1.1f}, {3.1f, 0}}, 3.4f);
}

void tent(const Site& site, Color color)
{
    constexpr float Half = 3.5f;
    // The cross-section of the canvas. A sag of 0.11 moves the shoulder from (2.35, 1.75) to
    // (2.24, 1.64) and the ridge from 3.4 to 3.29, while the feet stay put. The number of points
    // does not depend on the sag, so the frames can be lofted together.
    const auto section = [](float sag) {
        return Outline{{-2.6f, 0},      {sag - 2.35f, 1.75f - sag}, {-1.15f, 2.5f - sag * 1.6f},
                       {0, 3.4f - sag}, {1.15f, 2.5f - sag * 1.6f}, {2.35f - sag, 1.75f - sag},
                       {2.6f, 0}};
    };
    std::vector<Path> frames;
    // Seven frames from -Half to Half. The even ones are taut, as if over poles, and the odd ones
    // sag between them.
    for (int i = 0; i <= 6; ++i)
        frames.push_back(Shapes::ring(section(i % 2 == 1 ? 0.11f : 0), {{0, 0, Half * float(i - 3) / 3}}));
    site.draw(Canvas, color).add(Shapes::loft(frames, true, 5));
    // A closed prism with a middling sag. The doorway is a dark polygon in front of it, so the
    // tent cannot be entered.
    site.collider(Footing::Dirt).extrude(section(0.05f), 2 * Half);

    // Set 0.02 in front of the end of the canvas so that the doorway does not share its plane.
    const Site front = site.at({0, 0, -Half - 0.02f});
    front.draw(Plaster, Soot).polygon({{-0.75f, 0, 0}, {-0.3f, 2.2f, 0}, {0.3f, 2.2f, 0}, {0.75f, 0, 0}});
    front.draw(Planks, OldWood).box({0, 0.04f, -0.6f}, {1.6f, 0.08f, 1.2f});
    for (const float side : {-1.f, 1.f}) {
        front.draw(Canvas, shaded(color, 1.15f))
            .add(Shapes::tube({{side * 0.1f, 2.35f, 0}, {side * 0.8f, 1, 0}, {side * 0.85f, 0, 0}},
                              {0.2f, 0.08f, 0.17f}, 5));
        // The ropes stand at frames 0, 2, 4 and 6, the taut ones, and start exactly at their
        // shoulder point.
        for (const float z : {-Half, -Half / 3, Half / 3, Half})
            strut(site.draw(Canvas, Trim), {side * 2.35f, 1.75f, z}, {side * 3.4f, 0, z}, 0.018f);
        // The flaps sit at the sagging frames 1, 3 and 5, midway between the ropes, and lean with
        // the wall.
        for (const float z : {-2.33f, 0.f, 2.33f})
            site.draw(Canvas, shaded(color, 0.5f))
                .beam({side * 2.47f, 0.85f, z}, {side * 2.39f, 1.4f, z}, {0.9f, 0.1f});
    }
    site.draw(Metal, Iron).rod({1.2f, 2.3f, 2}, {1.2f, 3.9f, 2}, 0.08f, 5);
}

void shadeNet(const Site& site, Vec2 size)
{
    constexpr float Height = 4.1f, Mesh = 0.85f;
    // The division is cut to whole cells, so 9 / 0.85 gives 10. Both sides of size have to be at
    // least Mesh, or knot divides by zero.
    const glm::ivec2 cells(size / Mesh);
    // Maps a grid corner to its place in the net. Slack is 0 on an edge and 1 midway, so the
    // corners stay at 4.1, the middle hangs at 3.4 and the edges bow inwards by 10% at their
    // middle, before jitter. The jitter is hashed from x and z alone, so cells that share a knot
    // agree on it and the cloth has no cracks.
    const auto knot = [&](int x, int z) {
        const Vec2 place = Vec2(x, z) / Vec2(cells) * 2.f - 1.f, slack = 1.f - place * place;
        const Vec2 pulled = place * (1.f - 0.1f * Vec2(slack.y, slack.x)) * size / 2.f;
        return Vec3(pulled.x, Height - 0.35f * (slack.x + slack.y), pulled.y)
               + Vec3(Noise::hash(x, z, 1), Noise::hash(x, z, 2) * 0.4f, Noise::hash(x, z, 3)) * 0.3f - 0.15f;
    };
    for (int z = 0; z < cells.y; ++z) {
        for (int x = 0; x < cells.x; ++x) {
            Shape rag = Shapes::polygon({knot(x, z), knot(x, z + 1), knot(x + 1, z + 1)});
            // Leaves out the second triangle of some cells to tear holes; the first is kept in
            // each cell.
            if (Noise::hash(x, z, 4) > 0.25f)
                rag.append(Shapes::polygon({knot(x, z), knot(x + 1, z + 1), knot(x + 1, z)}));
            const Brush cloth = site.draw(Canvas, blend(Olive, Khaki, ramp(Noise::hash(x / 2, z, 5), 0.2f, 0.8f)));
            // Adds a flipped copy 0.02 lower, so the net has a face toward the ground as well.
            cloth.add(rag).at({0, -0.02f, 0}).add(rag.flip());
        }
    }
    // The poles use the same knots as the cloth, jitter included, and so meet its corners and
    // stand upright.
    for (const Vec3& top : {knot(0, 0), knot(cells.x, 0), knot(0, cells.y), knot(cells.x, cells.y)})
        site.solid(Planks, OldWood).rod(flattened(top), top + Axis::up * 0.15f, 0.07f, 5);
}

void gabions(const Site& site, int count)
{
    constexpr float Size = 1.35f;
    const float half = Size * float(count) / 2;
    const Brush wire = site.draw(Metal, Steel);
    // Centres the row on the site: three baskets stand at -1.35, 0 and 1.35. The last centre is
    // half a basket short of the limit, so rounding cannot add or lose one.
    for (float x = Size / 2 - half; x < half; x += Size) {
        const Site basket = site.at({x, 0, 0});
        basket.draw(Canvas, shaded(Khaki, 0.95f + 0.2f * basket.chance()))
            .box({0, 0.64f, 0}, Vec3(Size, 1.44f, Size), 0.1f);
        for (const float z : {-Size / 2, Size / 2})
            strut(wire, {x, 0, z}, {x, 1.3f, z}, 0.02f);
    }
    // These wires run round the whole row rather than each basket, 0.01 outside its faces.
    for (const float y : {0.3f, 0.75f, 1.2f}) {
        const float x = half + 0.01f, z = Size / 2 + 0.01f;
        for (const float side : {-1.f, 1.f}) {
            strut(wire, {-x, y, side * z}, {x, y, side * z}, 0.02f);
            strut(wire, {side * x, y, -z}, {side * x, y, z}, 0.02f);
        }
    }
    site.collider(Footing::Dirt).span({-half, 0, -Size / 2}, {half, 1.36f, Size / 2});
}

void ammunition(const Site& site)
{
    for (const Vec3& place : {Vec3(0, 0, -0.29f), Vec3(0.1f, 0, 0.29f), Vec3(0.04f, 0.42f, 0.05f)}) {
        // The height doubles as the source of the yaw: the lower boxes at y = 0 stay straight, and
        // the upper one at 0.42 turns by 12.6 degrees.
        const Site box = site.at(place, place.y * 30);
        const Color paint = shaded(Olive, 0.9f + 0.25f * box.chance());
        box.draw(Metal, paint).box({0, 0.21f, 0}, {1.6f, 0.42f, 0.52f});
        box.draw(Metal, shaded(paint, 0.6f))
            .box({-0.55f, 0.22f, 0}, {0.09f, 0.44f, 0.57f})
            .box({0.55f, 0.22f, 0}, {0.09f, 0.44f, 0.57f});
        box.draw(Metal, Hazard).box({0, 0.24f, 0}, {0.45f, 0.1f, 0.55f});
    }
    site.collider(Footing::Metal).box({0.05f, 0.42f, 0}, {1.6f, 0.84f, 0.9f});
}

void fuelTank(const Site& site)
{
    // A lathe turns about y, so this pose lays its axis along x. The bands below use it too and
    // therefore take their x as a lathe height; they are symmetric, so the direction of the turn
    // does not matter.
    const Pose lying{{0, 1.75f, 0}, fromEuler({0, 0, 90})};
    site.solid(Metal, Chalk).at(lying).lathe({{0.5f, -3.3f}, {1.3f, -2.8f}, {1.3f, 2.8f}, {0.5f, 3.3f}}, 14);
    for (const float x : {-2.f, 2.f}) {
        site.draw(Metal, Signal).at(lying).add(Shapes::lathe({{1.33f, x - 0.25f}, {1.33f, x + 0.25f}}, 14, false));
        site.solid(Concrete, Grey).box({x, 0.45f, 0}, {0.6f, 0.9f, 2.2f});
    }
    lettering(site.at({0, 1.75f, -1.3f}), "FUEL", 0.5f, Signal);
    site.draw(Metal, Steel)
        .rod({0, 3, 0}, {0, 3.3f, 0}, 0.4f)
        .tube({{3.1f, 1.5f, 0}, {3.6f, 1.5f, 0}, {3.8f, 1.2f, 0}, {3.8f, 0, 0}}, 0.1f, 5);
    // Fills the space between the saddles and under the belly, up to 1.2.
    site.collider(Footing::Barrier).span({-2.8f, 0, -1.1f}, {2.8f, 1.2f, 1.1f});
}

void generator(const Site& site)
{
    site.solid(Metal, Hazard).box({0, 1.05f, 0}, {3, 1.7f, 1.5f}, 0.06f);
    site.solid(Metal, Iron).box({0, 0.1f, 0}, {3.2f, 0.2f, 1.6f});
    // This panel is 0.04 deeper than the casing, so its ribs show on both the front and the back.
    site.draw(Corrugated, Iron).box({-0.75f, 1.1f, 0}, {1, 1.1f, 1.54f});
    site.draw(Metal, Iron).tube({{-1, 1.9f, 0}, {-1, 2.6f, 0}, {-1.3f, 2.8f, 0}}, 0.09f, 5);
    wallFan(site.at({0.65f, 1.1f, -0.75f}), 0.52f);
}

void satelliteDish(const Site& site, float radius)
{
    // From here on the numbers are in units of the dish's radius, so the pedestal and struts grow
    // with it: at a radius of 3.4 the pedestal is 3.4 high.
    const Site unit = site.scaled(radius);
    unit.solid(Metal, Steel).cone({}, {0, 1, 0}, 0.3f, 0.1f, 6);
    const Brush bowl = unit.draw(Plaster, Chalk).at({0, 1, 0}, {-55, 0, 0});
    // The outline runs out along the back to the rim and returns along the inside, which gives the
    // bowl a thickness. The struts start at radius 0.9 and height 0.27, on that inner face.
    bowl.lathe({{0, -0.04f}, {0.55f, 0.06f}, {1, 0.32f}, {0.55f, 0.11f}, {0, 0.03f}}, 14);
    for (const Vec2& rim : Shapes::ellipse(Vec2(0.9f), 3))
        strut(bowl.tinted(Steel), {rim.x, 0.27f, rim.y}, {0, 0.85f, 0}, 0.02f);
    bowl.tinted(Signal).rod({0, 0.75f, 0}, {0, 0.92f, 0}, 0.07f, 5);
}

} // namespace kf::bake::base
