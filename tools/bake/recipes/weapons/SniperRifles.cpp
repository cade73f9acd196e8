/*
 * Draws four scoped rifles and returns how each is held. Two helpers serve several of them: one
 * cuts a thumbhole stock and yields the right hand's hold, the other turns a barrel with a dark
 * flute along it. Some parts are drawn while the returned Handling is being filled, because a
 * helper both draws and gives back the value of a field. The mounting heights handed to rails,
 * scopes and butt pads repeat numbers from the solids above them, so they have to be changed
 * together.
 */
#include "Parts.h"

namespace kf::bake {

using namespace Finishes;
using namespace Parts;

namespace {

/// The grip and butt of a stock with a hole for the thumb, below a comb whose underside is at y = `comb`.
Hold thumbholeStock(const Pen& stock, float comb, float butt)
{
    // Heights below are measured from the comb's underside. The outline rises to 6 above it, so
    // the stock is sunk into the comb.
    const Pen pen = stock.at({0, comb, 0});
    // The outline runs down the grip, back along the bottom and up the butt, then returns round
    // the inside of the hole. The hole is open at the top from z = -160 to -82, and the comb
    // closes it. `butt` has to lie behind -240, or the outline would fold over itself; callers
    // pass -300 to -320.
    pen.moulded({{-18, 6},
                 {-24, -30},
                 {-48, -108},
                 {-110, -112},
                 {-190, -84},
                 {-226, -84},
                 {-240, -102},
                 {butt, -102},
                 {butt, 6},
                 {-160, 6},
                 {-160, -36},
                 {-140, -62},
                 {-108, -72},
                 {-88, -64},
                 {-72, -24},
                 {-82, 6}},
                36);
    // Each groove is 9 lower and 3 further back than the last, which follows the slant of the
    // grip's front edge.
    pen(Rubber).marks({{-62, -38}, {-38, -40}, {-39, -44}, {-63, -42}}, 36, 5, {-3, -9});
    screws(pen, {{-100, -92}, {-186, -50}, {butt + 24, -78}}, 36);
    // Uses the unshifted pen, because the height is passed here; with `pen` the comb would be
    // counted twice.
    return triggerGroup(stock, {0, comb});
}

void flutedBarrel(const Pen& pen, float from, float to, float radius)
{
    pen.turned({{from, radius + 2}, {from + 40, radius}, {to, radius}});
    // The flute keeps 70 from the rear and 40 from the front, so the barrel has to be longer than
    // 110: from 150 to 720 gives a flute from 220 to 680. A ten-sided bar with its corners at the
    // radius measures about 1.90 radii across the flats, so 1.92 lies just outside them.
    pen(Recess).mark(slot({from + 70, -1.6f}, {to - 40, 1.6f}), radius * 1.92f);
}

} // namespace

Handling awp(const Pieces& gun)
{
    const Pen& body = gun.body;
    const Pen stock = body(Olive);
    stock.moulded({{-320, -6},
                   {-130, -6},
                   {-104, -16},
                   {-76, -4},
                   {356, -4},
                   {364, -14},
                   {350, -42},
                   {150, -52},
                   {130, -56},
                   {40, -56},
                   {34, -46},
                   {-320, -46}},
                  50, 6);
    stock(Recess).mark(rectangle({-70, -27}, {346, -25}), 50).marks(slot({226, -20}, {252, -12}), 50, 3, {38, 0});
    screws(stock, {{-50, -35}, {24, -35}, {140, -38}, {210, -36}, {326, -33}, {-200, -26}}, 50);
    body(Black).hull({{-290, -10, 16, 40}, {-170, -10, 16, 40}, {-150, -10, 2, 32}});
    buttPad(body, -320, -148, 2, 48);

    body(Blued).block({-68, -10}, {150, 19}, 35, 5);
    lettering(body, {20, 3}, 35, 14);
    screws(body, {{-48, 5}, {128, 5}}, 35);
    ejectionPort(gun, {30, 0}, {110, 13}, 35);
    rail(body, {-56, 19}, 200);
    flutedBarrel(body, 150, 720, 12);
    bipod(body, {330, -50}, 190);

    // One point ends the handle's wire, centres the ball and serves as the hand's bolt handle, so
    // the three cannot drift apart.
    const Vec3 knob{54, -16, -56};
    gun.bolt(Steel).turned({{-84, 10}, {40, 10}}).wire({{0, 2, -50}, {30, 2, -52}, knob}, 4);
    gun.bolt(Blued).turned({{-102, 7}, {-96, 13}, {-72, 14}}).add(Shapes::sphere(Vec3(11), 8).place({knob}));
    // Sits 0.4 behind the bolt's rear end at z = -102; at the same depth it would coincide with
    // that face.
    gun.bolt(Red).dot({0, 0, -102.4f}, 3);
    return {.action = Action::BoltAction,
            .hip = {153, -124, 550},
            .muzzle = muzzleBrake(body, 712, {30, 28, 68}),
            .sight = scope(body, {.centre = {46, 60}, .base = 27, .length = 330, .objective = 30}),
            .right = thumbholeStock(stock, -44, -320),
            .left = foreEnd({225, -26}, {23, 25}),
            .magazineHold = magazine(gun.magazine(Blued), {.top = {86, -20}, .length = 78, .depth = 84, .width = 28}),
            .boltHandle = knob,
            .boltTravel = 75,
            .kick = 3};
}

Handling sl8g(const Pieces& gun)
{
    const Pen& body = gun.body;
    const Pen shell = body(Ivory);
    shell.slab({{-120, -44}, {-120, 6}, {-92, 26}, {150, 26}, {150, -30}, {118, -40}, {116, -66}, {40, -72}, {36, -44}},
               40, 5);
    shell.hull({{150, -34, 26, 46}, {300, -28, 24, 44}, {392, -18, 20, 36}}, 0.6f);
    shell(Recess).marks(slot({172, 2}, {198, 10}), 45.5f, 4, {36, 0}).mark(rectangle({-100, -22}, {144, -20}), 40);
    shell.moulded({{-310, -48}, {-310, 4}, {-116, 4}, {-116, -48}}, 38);
    body(Black).hull({{-286, -6, 22, 42}, {-166, -6, 22, 42}, {-146, -6, 8, 36}});
    buttPad(body, -310, -148, 8);
    screws(body, {{-84, -4}, {-60, -33}, {28, -32}, {132, -10}}, 40);
    selector(body, {-26, -33}, 40);
    body(Red).mark(slot({-50, -6}, {-24, 6}), 40);
    body(Black).marks(rectangle({-16, -3}, {-12, 3}), 40, 9, {7, 0});
    ejectionPort(gun, {44, -6}, {112, 12}, 40);

    // Traced along the top and back along the underside, so it forms a bridge. Its inner edge at y
    // = 37 leaves 11 clear above the receiver's top at 26, and the bolt handle at y = 31 lies in
    // that gap.
    body(Black).slab({{-84, 24}, {-76, 46}, {250, 46}, {284, 22}, {254, 22}, {240, 37}, {-30, 37}, {-40, 24}}, 22, 2);
    rail(body, {-60, 46}, 190);
    body(Blued).turned({{380, 11}, {590, 10.5f}, {590, 13}, {614, 13}, {617, 10}});
    return {.hip = {153, -142, 550},
            .muzzle = {0, 0, 617},
            .sight = scope(body, {.centre = {34, 82}, .base = 54, .length = 250, .objective = 22}),
            .right = thumbholeStock(shell, -44, -310),
            .left = foreEnd({240, -4}, {27, 23}),
            .magazineHold =
                magazine(gun.magazine(Black), {.top = {78, -30}, .length = 100, .depth = 64, .width = 28, .curve = 10}),
            .boltHandle = boltHandle(gun.bolt, {-26, 31, 170}),
            .kick = 1.5f};
}

Handling as50(const Pieces& gun)
{
    const Pen& body = gun.body;
    body(Sand)
        .block({-110, -18}, {230, 32}, 50, 7)
        .hull({{230, -24, 32, 50}, {440, -24, 32, 50}, {466, -8, 30, 44}}, 0.5f);
    body.slab({{-112, -16}, {-100, -48}, {40, -48}, {44, -68}, {180, -62}, {190, -40}, {236, -34}, {236, -16}}, 44, 3);
    body(Recess).marks(slot({250, -8}, {278, 16}), 50, 5, {38, 0}).mark(slot({20, 4}, {170, 12}), 50);
    screws(body, {{-90, 16}, {-90, -4}, {-10, -4}, {204, 16}, {204, -4}}, 50);
    screws(body, {{-80, -32}, {24, -34}, {196, -26}}, 44);
    selector(body, {-34, -34}, 44);
    lettering(body, {-72, 12}, 50, 15);
    body(Amber).mark({{96, -50}, {120, -50}, {108, -30}}, 44);
    rail(body, {-100, 32}, 330);
    flutedBarrel(body(Blued), 450, 790, 15);
    bipod(body, {430, -34}, 210);

    // The second outline is a butt plate with a sloping brace. It goes down the back, up the
    // brace's lower edge and back along its upper edge, which leaves an open triangle under the
    // bar.
    body.block({-310, -14}, {-108, 20}, 30, 4)
        .slab({{-320, 22}, {-320, -116}, {-296, -116}, {-286, -70}, {-190, -14}, {-222, -14}, {-290, -48}, {-290, 22}},
              24, 2);
    body(Black).hull({{-280, 6, 36, 44}, {-160, 6, 36, 44}, {-146, 6, 24, 36}});
    body(Blued).wire({{0, -76, -280}, {0, -140, -274}}, 8);
    buttPad(body, -318, -120, 28, 46);
    return {.hip = {161, -144, 570},
            .muzzle = muzzleBrake(body, 780, {58, 40, 100}),
            .eject = {26, 8, 100},
            .sight = scope(body, {.centre = {30, 76}, .base = 40, .length = 350, .objective = 33}),
            .right = pistolGrip(body, {0, -48}, Black),
            .left = foreEnd({275, 2}, {27, 25}),
            .magazineHold =
                magazine(gun.magazine(Blued), {.top = {112, -30}, .length = 110, .depth = 122, .width = 32}),
            .boltHandle = boltHandle(gun.bolt, {-44, 8, 156}),
            .boltTravel = 110,
            .kick = 3.4f};
}

Handling wa2000(const Pieces& gun)
{
    const Pen& body = gun.body;
    const Pen wood = body(Walnut);
    // Two beams run above and below the bore, with inner faces at y = 16 and -18, and the last
    // block ties them together at the front. The barrel's radius of 11 to 13 fits between them, so
    // a thicker one would cut into the upper beam first.
    body(Blued)
        .block({-290, 16}, {400, 34}, 34, 3)
        .block({-60, -36}, {400, -18}, 34, 3)
        .block({384, -38}, {410, 36}, 38, 4);
    body.block({-300, -44}, {70, 20}, 42, 4).block({210, -20}, {232, 18}, 30, 2);
    body(Recess).marks(slot({90, 22}, {124, 28}), 34, 6, {48, 0}).mark(slot({-40, -4}, {56, 4}), 42);
    screws(body, {{-64, 6}, {-64, -28}, {52, -28}}, 42);
    screws(body, {{397, 22}, {397, -24}}, 38);
    lettering(body, {-36, -24}, 42, 14);
    flutedBarrel(body(Steel), 60, 470, 11);
    wood.hull({{56, -52, -26, 40}, {80, -66, -20, 50}, {290, -58, -20, 50}, {330, -42, -22, 40}}, 0.6f);
    wood.hull({{-296, -22, 42, 52}, {-130, -22, 42, 52}, {-96, -10, 30, 44}}, 0.6f);
    buttPad(body, -300, -146, 40, 50);
    rail(body, {-70, 34}, 190);
    // The pen is turned half round about z, so its y axis points down: -2 here is y = 38 on the
    // gun, just above the upper beam. The length is negative to suit the reversed axis.
    bipod(body.at({0, 36, 372}, {0, 0, 180}), {0, -2}, -150);
    // The magazine's top is at z = -196, behind the grip, and the ejection point at z = -150 is
    // behind it as well.
    return {.hip = {156, -138, 580},
            .muzzle = flashHider(body, 460, 14),
            .eject = {24, 0, -150},
            .sight = scope(body, {.centre = {26, 76}, .base = 42, .length = 300, .objective = 29}),
            .right = thumbholeStock(wood, -44, -300),
            .left = foreEnd({205, -40}, {21, 25}),
            .magazineHold = magazine(gun.magazine(Blued), {.top = {-196, -60}, .length = 92, .depth = 74, .width = 26}),
            .boltHandle = boltHandle(gun.bolt, {-38, 0, 46}),
            .kick = 2.3f};
}

} // namespace kf::bake
