/*
 * Draws the parts that several guns share, at positions the caller gives in gun space. Most
 * functions first move the pen to the given point, so the numbers inside are offsets from it.
 * Larger parts call smaller ones: a pistol grip ends with the trigger group, a hooded post begins
 * with the plain post, and belts and magazines both draw cartridges. Functions that a hand, an eye
 * or the muzzle depends on return that point or pose, worked out from the same inputs as the
 * geometry, so that the two stay in step.
 */
#include "Parts.h"

#include "bake/kit/materials/Texture.h"

namespace kf::bake {

using namespace Finishes;

namespace {

// Makes a (z, y) point on the gun's middle plane the new origin; later coordinates count from
// there.
Pen placed(const Pen& pen, Vec2 point)
{
    return pen.at({0, point.y, point.x});
}

/// A knurled adjusting knob along +z.
void turret(const Pen& pen, Finish finish)
{
    // Starts at 10, inside the scope's middle block, which reaches 17 from the axis, so no gap
    // shows under the knob.
    pen(finish).turned({{10, 12}, {22, 11}}, 0, 8);
    pen(Amber).turned({{22, 11.5f}, {23.5f, 11.5f}}, 0, 8);
    pen(Gunmetal).turned({{23.5f, 13}, {32, 13}, {34, 10}});
}

void eyepiece(const Pen& pen)
{
    // The profile ends where it began, so it is lofted without end caps and leaves an opening for
    // the glass.
    pen(Rubber).turned({{4, 17}, {-2, 18}, {-2, 21.5f}, {14, 22.5f}, {16, 20}, {4, 17}}, 0, 16);
    // The glass is a little wider than the opening at its depth, so its rim is buried in the
    // rubber.
    Shape glass = Shapes::polygon(Shapes::ring(Shapes::ellipse({18, 18}, 12), {{0, 0, 2}})).flip();
    for (Vertex& vertex : glass.vertices)
        vertex.color =
            toBytes(blend(rgb(0x060c18), rgb(0x3a7fa8), ramp(vertex.position.y - vertex.position.x, -14, 30)));
    // Goes through add, because the shaded path would replace the vertex colours just set.
    pen({Stuff::Glow}).add(glass);
    Outline gleam = Shapes::arc({0, 0}, {14, 14}, 160, 100, 4);
    gleam.push_back({-7.5f, 9});
    pen(Glint).add(Shapes::polygon(Shapes::ring(gleam, {{0, 0, 1.5f}})));
}

} // namespace

Hold Parts::triggerGroup(const Pen& pen, Vec2 trigger)
{
    const Pen group = placed(pen, trigger);
    // The outline follows the guard's outer edge and returns along the inner one, which leaves a
    // strip with the trigger's space open.
    group(Blued).slab(
        {{-26, -30}, {-14, -37}, {26, -37}, {36, -28}, {36, 2}, {32, 2}, {32, -26}, {24, -33}, {-13, -33}, {-24, -26}},
        13, 0);
    group(Steel).slab({{-6, 2}, {-6, -14}, {-1, -24}, {7, -28}, {2, -20}, {1, -12}, {3, 2}}, 6, 0);
    // The half width of 15 matches the 30 wide grip of pistolGrip. A stock that brings its own
    // grip has to put it in this same place, 52 below and 56 behind the trigger point.
    return {{{0, trigger.y - 52, trigger.x - 56}, fromEuler({18, 0, 0})}, {15, 22}, Grasp::Trigger};
}

Hold Parts::pistolGrip(const Pen& pen, Vec2 trigger, Finish finish)
{
    const Pen grip = placed(pen, trigger);
    grip(finish).moulded({{-76, 4},
                          {-66, -14},
                          {-72, -36},
                          {-96, -96},
                          {-90, -106},
                          {-50, -108},
                          {-46, -98},
                          {-38, -62},
                          {-30, -54},
                          {-31, -42},
                          {-20, -24},
                          {-18, 4}},
                         30);
    grip(Rubber).marks({{-66, -44}, {-42, -46}, {-43, -50}, {-67, -48}}, 30, 6, {-3, -9});
    return triggerGroup(pen, trigger);
}

Hold Parts::foreEnd(Vec2 centre, Vec2 radii)
{
    // Lays the hold on its side: its upright axis runs along the gun and its z axis points right.
    // That is why the radii are given as height, then width. The roll of -24 degrees about the
    // barrel is applied after this.
    const Quat palmUp = lookRotation(Axis::right, Axis::forward);
    return {{{0, centre.y, centre.x}, angleAxis(-24, Axis::forward) * palmUp}, radii, Grasp::Cradle};
}

Pose Parts::upright(Vec3 centre, float lean)
{
    // The product applies the fixed turn about y first and the lean second, so the lean is always
    // about the gun's own x axis.
    return {centre, fromEuler({lean, 0, 0}) * fromEuler({0, -20, 0})};
}

void Parts::rail(const Pen& pen, Vec2 start, float length)
{
    constexpr float Pitch = 17;
    const Pen base = placed(pen, start);
    base(Rubber).block({0, 0}, {length, 5}, 17);
    // A tooth is 9 long and starts only if half a pitch still fits, so it passes the end by 0.5 at
    // most. A length of 140 gives eight teeth, the last at z 119.
    for (float z = 0; z + Pitch / 2 <= length; z += Pitch)
        base.block({z, 3.5f}, {z + 9, 8}, 21);
}

void Parts::screws(const Pen& pen, const Outline& centres, float width)
{
    for (const Vec2& centre : centres) {
        // Each layer is marked at a slightly larger width than the one below, so that rim, head
        // and slot never share a plane. The width must be that of the face they sit on.
        placed(pen, centre)(Recess).mark(Shapes::ellipse({4.2f, 4.2f}, 6), width);
        placed(pen, centre)(Steel).mark(Shapes::ellipse({3, 3}, 6), width + 0.8f);
        placed(pen, centre)(Recess).mark({{-2.4f, -1.6f}, {-1.6f, -2.4f}, {2.4f, 1.6f}, {1.6f, 2.4f}}, width + 1.4f);
    }
}

void Parts::lettering(const Pen& pen, Vec2 start, float width, int letters)
{
    for (int i = 0; i < letters; ++i) {
        // The hash depends on the index and the count alone, so equal counts give the same
        // pattern. A low value leaves a gap, and a higher one also makes the stroke wider.
        const float chance = Noise::hash(i, letters, 2);
        const Vec2 corner = start + Vec2(4.2f * float(i), 0);
        if (chance > 0.18f)
            pen(Ivory).mark(rectangle(corner, corner + Vec2(1 + 2 * chance, 3)), width);
    }
}

void Parts::selector(const Pen& pen, Vec2 centre, float width)
{
    const Pen lever = placed(pen, centre);
    lever(Blued).pin({0, 0}, 5.5f, width + 4).slab({{0, -3}, {-20, -7}, {-21, -2}, {0, 3}}, width + 6, 0);
    lever(Red).mark(rectangle({8, -2}, {12, 2}), width);
    lever(Ivory).mark(rectangle({-2, 7}, {2, 10}), width);
}

void Parts::ejectionPort(const Pieces& gun, Vec2 corner, Vec2 opposite, float width)
{
    // Drawn on the right side only. With a width of 44 the dark block reaches x 22.5 and the steel
    // one 23, so the steel stands out of the recess. The corner must be the lower end of both
    // ranges, since the inset is added to it and taken from the opposite one.
    gun.body(Recess).at({width / 2 - 2, 0, 0}).block(corner, opposite, 5);
    gun.body(Steel).at({width / 2 - 2, 0, 0}).block(corner + Vec2(8, 3), opposite - Vec2(3, 3), 6);
}

Vec3 Parts::boltHandle(const Pen& pen, Vec3 knob)
{
    // The stalk leaves toward the side that the knob is on. The knob's x must not be 0, or there
    // is no direction to normalize.
    const Vec3 root{0, knob.y, knob.z}, out = normalized(knob - root);
    pen(Steel).wire({root, knob}, 3.5f);
    pen(Blued).add(
        Shapes::tube({knob - out * 11.f, knob - out * 7.f, knob + out * 4.f, knob + out * 6.f}, {4, 7, 7.5f, 5}));
    return knob;
}

void Parts::buttPad(const Pen& pen, float z, float bottom, float top, float width)
{
    pen(Rubber).hull({{z - 18, bottom + 4, top - 4, width - 8}, {z - 13, bottom, top, width}, {z, bottom, top, width}});
}

Vec3 Parts::peepSight(const Pen& pen, Vec2 foot, float line)
{
    constexpr float Ring = 8.5f;
    const Pen sight = pen(Blued).at({0, line, foot.x});
    // Heights are now relative to the line of sight, so the foot is negative. It has to be more
    // than 12.5 below the line, where the wide base ends.
    const float drop = foot.y - line;
    // The stem stops at -7.5, within the wall of the ring, which runs from 6.5 to 8.5, so it joins
    // the ring without blocking the hole.
    sight.hoop(Ring, 2, 3, 16).block({-2, drop}, {2, 1 - Ring}, 7).block({-14, drop}, {14, -Ring - 4}, 26, 1.5f);
    for (const Pen& side : sight.bothSides(14))
        side.slab({{-14, drop}, {-11, -5}, {-4, 1}, {4, 1}, {11, -5}, {14, drop}}, 3, 0.8f);
    sight(Gunmetal).at({19, 0, 0}).pin({0, -12}, 7, 6);
    return {0, line, foot.x};
}

Vec3 Parts::notchSight(const Pen& pen, Vec2 foot, float line)
{
    const Pen sight = pen(Blued).at({0, line, foot.x});
    sight.block({-3, foot.y - line}, {9, -5}, 22);
    // The posts are 7 wide and centred 7.5 out, which leaves a notch 8 wide around the line of
    // sight.
    for (const Pen& side : sight.bothSides(7.5f)) {
        side.block({-3, -6}, {4, 1}, 7, 0.7f);
        side(GreenDot).dot({0, -2.2f, -3.3f}, 1.2f);
    }
    return {0, line, foot.x};
}

Vec3 Parts::reflexSight(const Pen& pen, Vec2 foot, float line)
{
    constexpr float Window = 20;
    const Pen sight = pen(Blued).at({0, line, foot.x});
    sight.at({0, 0, 14}).hoop(Window, 2.5f, 20, 16).block({-44, foot.y - line}, {12, 3 - Window}, 30, 2.5f);
    sight(Gunmetal).pin({-8, -Window - 3}, 6, 38);
    sight(Amber).at({0, 0, 3.5f}).hoop(Window - 1.6f, 1, 1, 16);
    // Lies exactly on the line of sight, half way through the hoop.
    sight(RedDot).dot({0, 0, 14}, 1.3f);
    return {0, line, foot.x};
}

void Parts::frontPost(const Pen& pen, Vec2 foot, float line)
{
    // A farther post is wider, so that all look alike to the shooter.
    const float radius = 1.4f + foot.x / 500;
    pen(Blued).block({foot.x - 3, foot.y}, {foot.x + 3, line}, 2 * radius);
    // The centre is one radius below the line, so the dot's top is the aiming point. At z 500 the
    // radius is 2.4.
    pen(RedDot).dot({0, line - radius, foot.x - 3.3f}, radius);
}

void Parts::hoodedPost(const Pen& pen, Vec2 foot, float line)
{
    frontPost(pen, foot, line);
    pen(Blued).block({foot.x - 7, foot.y}, {foot.x + 7, line - 11}, 14, 1);
    // The ears start 2 below the top of the base, lean outward and end above the line of sight, to
    // either side of the post.
    for (const Pen& side : pen(Blued).bothSides())
        side.at({6, line - 13, foot.x}, {0, 0, -14}).slab({{-7, 0}, {-4, 17}, {4, 17}, {7, 0}}, 2.2f, 0);
}

Vec3 Parts::scope(const Pen& pen, const Scope& scope)
{
    const Pen tube = placed(pen, scope.centre)(scope.finish);
    // With a length of 300 the tube runs from -138 to 162 and its thin part from -64 to 66. The
    // mounts need -50 to 50 of that, so a length under about 271 would push them onto the thicker
    // ends.
    const float rear = -scope.length * 0.46f, front = scope.length * 0.54f, bell = scope.objective;
    tube.turned({{rear + 8, 20},
                 {rear + 52, 20},
                 {rear + 74, 14.5f},
                 {front - 96, 14.5f},
                 {front - 56, bell},
                 {front - 12, bell}},
                0, 14);
    tube(Rubber).turned({{front - 14, bell + 2}, {front, bell + 2}}, 0, 14);
    tube(Gunmetal).turned({{rear + 40, 22}, {rear + 54, 22}}, 0, 14);
    tube(Lens).turned({{front, bell - 2}, {front + 2, 0}});
    eyepiece(tube.at({0, 0, rear}));
    tube.block({-17, -17}, {17, 17}, 34, 6);
    // The first knob points up and the second to the left.
    turret(tube.at({}, {-90, 0, 0}), scope.finish);
    turret(tube.at({}, {0, -90, 0}), scope.finish);
    const float drop = scope.base - scope.centre.y;
    for (const float z : {-42.f, 42.f}) {
        tube(Gunmetal).turned({{z - 8, 18.5f}, {z + 8, 18.5f}}, 0, 12).block({z - 8, drop}, {z + 8, -12}, 24);
        tube(Steel).pin({z, drop + 5}, 4.5f, 33, 6);
    }
    return {0, scope.centre.y, scope.centre.x + rear};
}

Vec3 Parts::flashHider(const Pen& pen, float z, float radius)
{
    const float end = z + radius * 5;
    pen(Blued).turned({{z, radius - 2}, {z + 8, radius}, {end - 3, radius}, {end, radius - 2}});
    // The two slots lie at y -4 to -1.5 and 1.5 to 4, where the round side already curves inward,
    // so the width is a little less than the diameter.
    pen(Recess).marks(rectangle({z + radius * 1.8f, -4}, {end - 7, -1.5f}), radius * 1.92f, 2, {0, 5.5f});
    return {0, 0, end};
}

Vec3 Parts::muzzleBrake(const Pen& pen, float z, Vec3 size)
{
    const float port = size.z / 4, half = size.y / 2;
    pen(Gunmetal).block({z, -half}, {z + size.z, half}, size.x, 4);
    // Three ports repeat at a quarter of the length; the last ends at 3.3 quarters, which leaves
    // solid metal in front.
    pen(Recess).marks(slot({z + port * 0.6f, 5 - half}, {z + port * 1.3f, half - 5}), size.x, 3, {port, 0});
    return {0, 0, z + size.z};
}

void Parts::bipod(const Pen& pen, Vec2 hinge, float length)
{
    const Pen mount = placed(pen, hinge);
    mount(Blued).block({-12, -12}, {12, 10}, 36, 2);
    for (const Pen& leg : mount.bothSides(16)) {
        // Joints along the leg are shares of the way to the foot, so a negative length folds it
        // backward with no other change.
        const Vec3 top{0, -6, 0}, foot{5, -14, length};
        leg(Blued).wire({top, blend(top, foot, 0.6f)}, 6.5f);
        leg(Steel).wire({blend(top, foot, 0.6f), foot}, 4);
        leg(Rubber).wire({blend(top, foot, 0.92f), foot * 1.02f}, 7.5f);
    }
}

Pose Parts::magazine(const Pen& pen, const Magazine& magazine)
{
    const int steps = magazine.curve > 0 ? 5 : 1;
    // A point `along` its length and `across` from its middle line, both as shares.
    const auto point = [&](float along, float across) {
        // The chord to a point on an arc turns half as far as the arc itself, so the position uses
        // half the angle and the cross direction all of it. With a curve of 30 and a length of 170
        // the bottom lies 44 forward and 164 down, and its floor is tilted by 30 degrees.
        const float half = radians(magazine.curve) * along / 2;
        return magazine.top + Vec2(std::sin(half), -std::cos(half)) * magazine.length * along
               + Vec2(std::cos(2 * half), std::sin(2 * half)) * magazine.depth * across;
    };
    const auto strip = [&](float from, float to, float back, float front) {
        Outline edge;
        for (int i = 0; i <= steps; ++i) {
            const float along = blend(from, to, float(i) / float(steps));
            edge.push_back(point(along, front));
            // Back points go in at the front of the list and front points at its end, so the
            // outline runs up the back and down the front without crossing itself.
            edge.insert(edge.begin(), point(along, back));
        }
        return edge;
    };
    pen.slab(strip(0, 1, -0.5f, 0.5f), magazine.width, 2);
    for (const float rib : {-0.24f, 0.f, 0.24f})
        pen(Rubber).mark(strip(0.25f, 0.9f, rib - 0.03f, rib + 0.03f), magazine.width);
    pen(Rubber).slab({point(0.96f, -0.54f), point(0.96f, 0.56f), point(1.02f, 0.56f), point(1.02f, -0.54f)},
                     magazine.width + 4, 1);
    // Starts near the back wall and is 0.9 of the depth long, so the top round ends just short of
    // the front wall.
    cartridge(placed(pen, point(-0.01f, -0.45f)), magazine.depth * 0.9f);
    const Vec2 held = point(0.75f, 0);
    return upright({0, held.y, held.x}, -magazine.curve * 0.6f);
}

void Parts::cartridge(const Pen& pen, float length)
{
    const float radius = length * 0.085f;
    pen(Brass).turned({{0, radius}, {length * 0.62f, radius}, {length * 0.72f, radius * 0.6f}}, 0, 6);
    // Begins with the radius at which the case ends, so that no step shows between them.
    pen(Copper).turned({{length * 0.72f, radius * 0.6f}, {length, 0}}, 0, 6);
}

void Parts::belt(const Pen& pen, const Outline& path, float z, float roundLength)
{
    for (const Vec2& point : path) {
        const Pen round = pen.at({point, z});
        // The link's radius is 0.105 of the length against 0.085 for the case, so it closes around
        // the round: 6.3 against 5.1 for a length of 60.
        const float link = roundLength * 0.105f;
        cartridge(round, roundLength);
        round(Copper).dot({0, 0, -0.3f}, link * 0.35f, 4);
        round(Blued).turned({{roundLength * 0.22f, link}, {roundLength * 0.42f, link}}, 0, 5);
    }
}

} // namespace kf::bake
