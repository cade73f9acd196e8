/*
 * Models three belt-fed guns and reports where each is held and worked. Each function draws on the
 * separate pens of Pieces, so that cover, magazine, bolt and rotor stay apart from the body, and
 * returns a Handling of points in the same gun space. Several of its entries come from Parts calls
 * that draw as well as return, so dropping such an entry also drops its geometry. Outlines are (z,
 * y) with the muzzle toward +z, but belt paths are (x, y).
 */
#include "Parts.h"

namespace kf::bake {

using namespace Finishes;
using namespace Parts;

namespace {

/// A belt that climbs the left side and bends into a feed tray at `tray` (x, y).
Outline feedPath(Vec2 tray)
{
    // Runs from the tray down: a quarter circle to 30 left of it and 30 below, then four steps of
    // 12. From a tray at {-28, 20} the last round hangs at (-54, -58), under the lid of that gun's
    // box at y -40, which hides the belt's end.
    Outline path = Shapes::arc(tray - Vec2(0, 30), {30, 30}, 90, 180, 4);
    for (int i = 0; i < 4; ++i)
        path.push_back(path.back() + Vec2(1, -12));
    return path;
}

/// Returns where the left hand takes it.
Pose ammunitionBox(const Pen& pen, Vec3 centre, Vec3 size)
{
    const Pen box = pen.at(centre);
    // The size is (x, y, z), but the outlines need (z, y).
    const Vec2 half{size.z / 2, size.y / 2};
    box.block(-half, half, size.x, 6).block({-half.x - 2, half.y - 20}, {half.x + 2, half.y - 12}, size.x + 4, 1.5f);
    box(Blued).block({-9, half.y - 38}, {9, half.y - 6}, size.x + 8, 2);
    // Six strokes, 7 wide and 10.5 apart, run from -30 to 29.5, which matches the bar under them.
    box(Amber)
        .marks(rectangle({-30, -16}, {-23, -6}), size.x, 6, {10.5f, 0})
        .mark(rectangle({-30, -25}, {30, -22}), size.x);
    // The hand sits 22 inside the left wall for any width: a centre at x -12 and a width of 124
    // give -52.
    return upright(centre + Vec3(22 - size.x / 2, -10, 0));
}

/// The bolted, vented back of the Gatling's motor, with its two lamps.
void motorPlate(const Pen& pen)
{
    pen(Blued).turned({{-5, 40}, {0, 43}}, 0, 16);
    pen(Steel).turned({{-16, 11}, {-13, 15}, {-5, 16}});
    pen(Recess).dot({0, 0, -16.3f}, 6, 6);
    for (int spoke = 0; spoke < 8; ++spoke) {
        // The details float 0.3 behind the plate's rear face at z -5, so they never share a plane
        // with it.
        const Pen turned = pen.at({0, 0, -5.3f}, {0, 0, 45 * float(spoke)});
        turned(Steel).dot({0, 35, 0}, 3, 6);
        turned(Recess).add(Shapes::panel({7, 11}).place({{0, 24, 0}}));
    }
    pen(Black).block({-6, 44}, {34, 62}, 34, 3);
    pen(GreenDot).dot({-7, 53, -6.3f}, 3);
    pen(RedDot).dot({7, 53, -6.3f}, 3);
}

} // namespace

Handling m249(const Pieces& gun)
{
    // The rear sight and the front post must both get this height, or the line of sight would
    // tilt.
    constexpr float Line = 72;
    const Pen& body = gun.body;
    body.slab({{-104, 22}, {-104, -36}, {-84, -46}, {40, -46}, {50, -34}, {200, -34}, {200, 22}}, 46, 3);
    body(Blued).block({-96, -22}, {196, -12}, 50, 1.5f);
    screws(body, {{-88, 6}, {-70, -33}, {20, -33}, {170, 6}, {186, 6}}, 46);
    lettering(body, {-66, 2}, 46, 14);
    gun.cover(Blued)
        .slab({{-84, 23}, {-84, 40}, {-72, 46}, {130, 46}, {152, 34}, {152, 23}}, 44, 4)
        .block({44, 24}, {124, 42}, 66, 4);
    // The first pin is the hinge and has to agree with coverHinge below.
    gun.cover.pin({146, 30}, 6, 54).pin({-76, 32}, 5, 52);
    rail(gun.cover, {-20, 46}, 140);

    body(Black).hull({{200, -54, 4, 56}, {340, -48, 4, 54}, {366, -34, 4, 46}}, 0.5f);
    body(Recess).marks(rectangle({214, -38}, {219, -8}), 55.5f, 8, {15, 0});
    body.hull({{204, 0, 30, 42}, {380, 0, 28, 38}});
    body(Recess).marks(slot({220, 9}, {238, 17}), 41.5f, 5, {30, 0});
    body(Blued)
        .turned({{370, 12}, {560, 10}})
        .turned({{360, 9}, {460, 9}, {470, 6}}, -28)
        .block({420, -36}, {442, 46}, 18, 3);
    hoodedPost(body, {431, 44}, Line);
    // The handle's stalk ends at (42, 58, 224), inside the grip turned about x 42 and y 58 on the
    // next line.
    body(Blued).wire({{10, 20, 214}, {38, 52, 208}, {42, 58, 224}}, 4);
    body(Black).at({42, 0, 0}).turned({{220, 8}, {226, 11}, {306, 11}, {312, 8}}, 58, 8);
    bipod(body, {400, -42}, 170);

    body(Black).moulded({{-320, 12},
                         {-230, 14},
                         {-190, 0},
                         {-102, 16},
                         {-102, -40},
                         {-190, -52},
                         {-236, -84},
                         {-250, -112},
                         {-320, -116}},
                        40, 7);
    buttPad(body, -318, -118, 14);
    belt(gun.magazine, feedPath({-28, 20}), 54, 60);
    // The flash hider starts 8 inside the barrel's end and is five radii long, so the muzzle comes
    // out at 552 + 65 = 617. The left hand's centre and half sizes follow the fore-end, which at z
    // 275 spans about y -51 to 4 and is 55 wide; reshape one and the other must follow. The rear
    // sight is drawn on the cover and belongs to that piece, while its front post is on the body.
    return {.action = Action::BeltFed,
            .hip = {160, -128, 515},
            .muzzle = flashHider(body, 552, 13),
            .eject = {24, -10, 80},
            .sight = peepSight(gun.cover, {-56, 46}, Line),
            .right = pistolGrip(body, {0, -46}, Black),
            .left = foreEnd({275, -24}, {27, 27}),
            .magazineHold = ammunitionBox(gun.magazine(Olive), {-12, -100, 104}, {124, 120, 104}),
            .magazineDraw = {-60, -25, 0},
            .boltHandle = boltHandle(gun.bolt, {46, -16, 130}),
            .coverHinge = {0, 30, 146},
            .coverLatch = {-20, 40, -60}};
}

Handling mg3(const Pieces& gun)
{
    constexpr float Line = 64;
    const Pen& body = gun.body;
    body(Blued).slab({{-130, 18}, {-130, -30}, {-90, -40}, {180, -40}, {180, 18}}, 44, 4);
    body.block({-120, -18}, {170, -10}, 48, 1.5f).hull({{176, -30, 26, 46}, {520, -26, 24, 44}}, 0.45f);
    body(Recess).marks(slot({198, -11}, {236, 9}), 46, 6, {53, 0});
    screws(body, {{-110, 2}, {-70, -28}, {16, -28}, {150, -28}, {156, 4}}, 44);
    lettering(body, {-84, 0}, 44, 13);
    gun.cover.hull({{-90, 16, 26, 30}, {-70, 16, 39, 40}, {140, 16, 39, 40}}, 0.6f)
        .block({36, 19}, {126, 41}, 68, 5)
        .pin({142, 28}, 7, 52);
    gun.cover(Blued).block({-60, 37}, {30, 42}, 12, 1.5f).block({-98, 18}, {-84, 32}, 22, 2);
    screws(gun.cover, {{52, 30}, {110, 30}}, 68);
    // The second block carries the rear sight, whose foot at 52 sinks 2 into it. It belongs to the
    // body, so the cover can open without moving the sight.
    body(Blued).block({184, 24}, {240, 38}, 20, 2).block({188, 36}, {198, 54}, 10);
    // The profile turns back inward from the rim at z 622, which leaves the muzzle cone hollow.
    body(Blued).turned({{518, 21}, {560, 21}, {566, 13}, {580, 12}, {622, 22}, {622, 18}, {600, 8}}, 0, 12);
    body(Blued).slab({{486, 22}, {496, 50}, {504, 50}, {510, 22}}, 9, 1);
    frontPost(body, {500, 48}, Line);
    bipod(body, {490, -36}, -170);

    body(Walnut).moulded({{-330, 26},
                          {-300, 14},
                          {-220, 2},
                          {-128, 14},
                          {-128, -30},
                          {-210, -40},
                          {-256, -64},
                          {-282, -108},
                          {-330, -108},
                          {-320, -44}},
                         42, 8);
    body.hull({{-146, -33, 19, 46}, {-126, -33, 19, 46}}, 0.4f);

    // The drum's axis runs along the gun, and its z range of 34 to 132 encloses the rounds, which
    // reach from 44 to 116.
    const Pen drum = gun.magazine(Olive).at({-52, -92, 0});
    drum.turned({{40, 44}, {34, 50}, {34, 58}, {46, 60}, {48, 57}, {120, 57}, {122, 60}, {132, 58}}, 0, 16);
    drum(Blued).turned({{32, 10}, {42, 14}}).block({33, -4}, {42, 58}, 10, 1);
    belt(gun.magazine, feedPath({-30, 16}), 44, 72);
    // The drum's left side is near x -110, so the hand at -88 again sits 22 inside it. The grip's
    // y of -40 is the receiver's underside.
    return {.action = Action::BeltFed,
            .hip = {158, -118, 505},
            .muzzle = {0, 0, 622},
            .eject = {10, -40, 80},
            .sight = notchSight(body, {190, 52}, Line),
            .right = pistolGrip(body, {0, -40}, Walnut),
            .left = foreEnd({270, -2}, {28, 23}),
            .magazineHold = upright({-88, -100, 84}),
            .magazineDraw = {-60, -25, 0},
            .boltHandle = boltHandle(gun.bolt, {48, -22, 120}),
            .boltTravel = 90,
            .coverHinge = {0, 28, 142},
            .coverLatch = {-18, 34, -70},
            .kick = 1.1f};
}

Handling gatling(const Pieces& gun)
{
    const Pen& body = gun.body;
    // Turning the pen about z and drawing 28 above the axis sets six barrels on a circle. They go
    // on the rotor, whose pieces are centred on z so that they can spin in place.
    for (int barrel = 0; barrel < 6; ++barrel) {
        const Pen turned = gun.rotor.at({}, {0, 0, 60 * float(barrel)});
        turned(Steel).turned({{190, 10}, {640, 8.5f}}, 28, 7);
        turned(Recess).turned({{640, 6}, {640.5f, 6}}, 28, 6);
    }
    // A radius of 42 encloses the barrels, which reach 28 + 10 from the axis.
    for (const float z : {330.f, 470.f, 596.f})
        gun.rotor(Blued).turned({{z, 42}, {z + 20, 42}}, 0, 12);
    gun.rotor(Blued).turned({{180, 46}, {226, 46}, {236, 40}}, 0, 12);

    body.turned({{-78, 46}, {-70, 52}, {170, 52}, {184, 47}}, 0, 16);
    motorPlate(body.at({0, 0, -78}));
    body(Blued).turned({{-50, 52}, {-47, 56}, {-30, 56}, {-27, 52}}, 0, 16);
    body(Amber).turned({{146, 53}, {160, 53}}, 0, 16);
    for (const float z : {-14.f, 2.f, 18.f})
        body(Steel).turned({{z, 56}, {z + 5, 56}}, 0, 12);
    body(Black).at({34, -52, 0}).turned({{20, 18}, {28, 26}, {150, 26}, {160, 16}});
    body(Red).wire({{34, -52, 24}, {36, -48, -20}, {26, -30, -80}}, 4);
    body(Blued).block({-150, -62}, {60, -40}, 34, 4).block({-40, 48}, {140, 58}, 26, 2);
    rail(body, {-36, 58}, 170);
    // Both ends of the frame lie about 50 from the axis, inside the housing's radius of 52, so
    // they look joined to it.
    body(Steel).wire(
        {{-40, 30, 166}, {-86, 58, 180}, {-104, 50, 186}, {-104, -58, 186}, {-86, -64, 180}, {-36, -34, 166}}, 6);
    body(Rubber).wire({{-104, 44, 186}, {-104, -52, 186}}, 13, 8);

    gun.cover(Blued).at({-46, 0, 0}).block({40, 18}, {132, 46}, 34, 4);
    screws(gun.cover.at({-46, 0, 0}), {{54, 32}, {118, 32}}, 34);
    belt(gun.magazine, feedPath({-60, 12}), 50, 72);
    // The sight's foot at 66 is the rail's start at 58 plus its height of 8. The left hand's x, z
    // and radii follow the rubber handle, so they have to move together.
    return {.action = Action::BeltFed,
            .hip = {189, -146, 590},
            .muzzle = {0, 20, 644},
            .eject = {50, -10, 80},
            .sight = reflexSight(body, {0, 66}, 94),
            .right = pistolGrip(body, {-70, -60}, Black),
            .left = {upright({-104, -6, 186}), {13, 14}, Grasp::Fist},
            .magazineHold = ammunitionBox(gun.magazine(Olive), {-56, -118, 86}, {104, 124, 140}),
            .magazineDraw = {-60, -25, 0},
            .boltHandle = boltHandle(gun.bolt, {-72, 16, 30}),
            .boltTravel = 40,
            .coverHinge = {0, 40, 130},
            .coverLatch = {-56, 40, 50},
            .kick = 0.7f};
}

} // namespace kf::bake
