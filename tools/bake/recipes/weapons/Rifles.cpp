/*
 * Draws four long guns in millimetres and reports how each is held. A function lays overlapping
 * solids with the pens of the moving pieces, then returns a Handling whose muzzle, sight, holds
 * and bolt handle have to agree with what was just drawn, since nothing here checks one against
 * the other. Outlines and side points are (z, y), with the muzzle toward positive z, while Vec3
 * points are (x, y, z). The first two guns start from one shared receiver and add their own
 * barrel, stock and sights.
 */
#include "Parts.h"

namespace kf::bake {

using namespace Finishes;
using namespace Parts;

namespace {

/// The two-piece receiver that the M16 and the M400 share. Returns the charging handle.
Vec3 splitReceiver(const Pieces& gun, Finish finish)
{
    // Choosing a finish returns a new pen, so body(Blued) below colours only its own chain and the
    // next plain body call is back to `finish`.
    const Pen body = gun.body(finish);
    body.slab({{-84, 4}, {-84, -22}, {-66, -30}, {-60, -44}, {36, -44}, {38, -74}, {108, -64}, {108, -14}, {-60, -14}},
              28, 2);
    // A lip round the mouth of the magazine well: 33 wide on a 28 wide plate, so it stands out 2.5
    // on each side.
    body.slab({{34, -66}, {34, -77}, {111, -67}, {111, -57}}, 33);
    body.hull({{-74, -13, 17, 27}, {-66, -13, 19, 32}, {112, -13, 19, 32}}, 0.6f);
    body.block({-68, 15}, {112, 25}, 21, 1.5f);
    // The dark line runs from y = -15 to -13, across the seam between the plate's top at -14 and
    // the hull's underside at -13. Its width is half a millimetre more than the plate's, which
    // keeps the patch off the plate's own faces.
    body(Recess).mark(rectangle({-64, -15}, {108, -13}), 28.5f);
    body.block({-40, -3}, {96, 3}, 35, 1.4f);
    body(Blued).slab({{22, -32}, {22, -6}, {33, -6}, {33, -16}, {29, -20}, {29, -32}}, 37, 1);
    // The pen is moved 19 to the right and swung 22 degrees before turning, so this part lies
    // aslant on the right side instead of along the bore.
    body(Blued).at({19, 6, -52}, {0, -22, 0}).turned({{-22, 7}, {-14, 7}, {-14, 5}, {20, 6}}, 0, 8);
    screws(body, {{-62, -22}, {100, -22}, {-4, -33}, {12, -26}}, 28);
    selector(body, {-32, -30}, 28);
    lettering(body, {48, -32}, 28, 11);
    lettering(body, {48, -40}, 28, 7);
    ejectionPort(gun, {28, -6}, {96, 11}, 35);
    // Drawn with the bolt's pen so that the handle moves with that node. The point returned below
    // lies inside the 46 wide crossbar, left of centre; if the bar moves, the point has to move
    // with it.
    gun.bolt(Blued).block({-80, 17}, {0, 23}, 10).block({-86, 16}, {-75, 24}, 46, 2);
    return {-16, 20, -80};
}

} // namespace

Handling m16(const Pieces& gun)
{
    // Height of the line of sight above the bore. Front and rear sights are both given it, so they
    // stay level with each other.
    constexpr float Line = 70;
    const Pen& body = gun.body;
    const Vec3 handle = splitReceiver(gun, Gunmetal);
    // Each wall is 5 thick and centred 8 from the middle, so it fills x = 5.5 to 10.5 on its side.
    // The 12 wide blocks that follow reach x = 6 and so sink half a millimetre into both walls,
    // leaving no gap.
    for (const Pen& wall : body.bothSides(8))
        wall.slab(
            {{-64, 24}, {-64, 50}, {-56, 56}, {86, 51}, {100, 44}, {108, 24}, {94, 24}, {86, 40}, {-22, 42}, {-28, 24}},
            5, 1.2f);
    body(Blued)
        .block({-60, 42}, {88, 47}, 12)
        .block({-62, 24}, {-30, 48}, 12)
        .pin({-12, 25}, 7, 32)
        .pin({62, 25}, 7, 32);

    body(Blued).turned({{112, 21}, {116, 28}, {132, 25}}, 0, 12);
    Outline ribs;
    for (int rib = 0; rib < 9; ++rib) {
        // Each rib adds a foot and two ends of a crest to one profile, with z rising throughout.
        // Rib 2 starts at z = 192 with radius 26.8, giving (192, 24.3), (195, 26.8) and (218,
        // 26.8). The next foot at 222 makes the slope down, so the groove needs no points of its
        // own.
        const float z = 132 + 30 * float(rib), radius = 28 - 0.6f * float(rib);
        ribs.insert(ribs.end(), {{z, radius - 2.5f}, {z + 3, radius}, {z + 26, radius}});
    }
    body(Black).turned(ribs, 0, 10);
    // The step equals the spacing of the ribs, which keeps the slots on the crests of the first
    // four: 139 to 155 lies within 135 to 158.
    body(Recess).marks(slot({139, -3}, {155, 3}), 53, 4, {30, 0});
    body(Gunmetal).turned({{400, 22}, {410, 21}, {410, 9.5f}, {560, 8.5f}});
    // The outline climbs the outside of the frame and returns down the inside, which leaves an
    // opening between the sloping and the upright leg. The post below is set 2 under the frame's
    // top at y = 54, so it is rooted in it.
    body(Blued).slab({{412, 6}, {446, 54}, {462, 54}, {466, 6}, {456, 6}, {453, 42}, {447, 42}, {424, 6}}, 11, 1);
    body(Blued).turned({{410, 13}, {470, 13}}).block({446, -25}, {470, -10}, 9);
    hoodedPost(body, {454, 52}, Line);

    body(Black).hull({{-320, -112, 15, 40}, {-200, -66, 16, 39}, {-110, -32, 16, 35}, {-84, -26, 16, 32}}, 0.85f);
    body(Blued).turned({{-88, 18}, {-76, 18}});
    // Sized to wrap the stock: at z = -270 the stock is about 39.6 wide with its underside near y
    // = -93, and this sleeve is 43 wide and reaches -96. Stations no larger than the stock's would
    // vanish inside it.
    body(Rubber).hull({{-270, -96, 17.5f, 43}, {-190, -65, 18, 42}}, 0.85f);
    buttPad(body, -320, -115, 17);
    return {.muzzle = flashHider(body, 556),
            .sight = peepSight(body, {-46, 48}, Line),
            .right = pistolGrip(body, {0, -44}, Black),
            .left = foreEnd({250, -3}, {27, 25}),
            .magazineHold = magazine(gun.magazine(Bronze), {.top = {70, -20}, .length = 185, .curve = 20}),
            .boltHandle = handle,
            .cycles = false};
}

Handling m400(const Pieces& gun)
{
    const Pen& body = gun.body;
    const Vec3 handle = splitReceiver(gun, Bronze);
    // Starts at z = 112, where the shared receiver's hull ends, and its top at y = 25 continues
    // the receiver's top block, so both rails below sit at one height.
    body(Bronze).hull({{112, -24, 25, 44}, {400, -24, 25, 44}, {414, -12, 25, 40}}, 0.55f);
    body(Recess).marks(slot({128, -5}, {160, 5}), 44, 6, {45, 0});
    screws(body, {{120, -9}, {120, 9}}, 44);
    rail(body, {-64, 25}, 190);
    rail(body, {322, 25}, 84);
    body(Steel).turned({{400, 10}, {490, 10}});
    body(Blued).turned({{470, 12}, {478, 19}, {620, 19}, {626, 15}}, 0, 12);
    // A sleeve 1.5 outside the tube's radius of 19, ending short of both of its shoulders.
    body(Sand).turned({{496, 20.5f}, {590, 20.5f}}, 0, 12);

    body(Blued).turned({{-250, 15}, {-92, 15}, {-92, 18}, {-76, 18}});
    body(Sand).hull({{-300, -18, 24, 42}, {-170, -18, 24, 42}, {-146, -17, 18, 34}});
    body(Sand).moulded({{-300, -10}, {-300, -104}, {-276, -104}, {-168, -30}, {-168, -10}}, 24, 4);
    body(Recess).mark({{-280, -30}, {-280, -80}, {-208, -30}}, 24);
    buttPad(body, -300, -108, 25);
    // Fields left out of such a list keep the defaults of Handling. The muzzle is the last z of
    // the tube's profile, so a change of its length has to be made in both places.
    return {.hip = {151, -130, 530},
            .muzzle = {0, 0, 626},
            .sight = scope(body, {.centre = {36, 64}, .base = 33, .length = 270, .objective = 24}),
            .right = pistolGrip(body, {0, -44}, Sand),
            .left = foreEnd({240, 0}, {24, 22}),
            .magazineHold = magazine(gun.magazine(Black), {.top = {71, -20}, .length = 140, .depth = 64, .curve = 8}),
            .boltHandle = handle,
            .cycles = false,
            .kick = 1.6f};
}

Handling ak47(const Pieces& gun)
{
    constexpr float Line = 52;
    const Pen& body = gun.body;
    body(Blued).slab({{-92, 6}, {-92, -32}, {-20, -38}, {110, -38}, {168, -26}, {168, 6}}, 34, 2);
    body.hull({{-92, 0, 12, 30}, {-72, 0, 31, 35}, {108, 0, 32, 35}}, 0.95f);
    // Raised ribs across the cover. Each starts and ends at the cover's own size and swells
    // between: the first rises from z = -52 to -50, stays 38 wide until -45 and is back to 35 at
    // -43.
    for (const float z : {-52.f, -12.f, 28.f})
        body.hull({{z, 4, 32, 35}, {z + 2, 4, 33.5f, 38}, {z + 7, 4, 33.5f, 38}, {z + 9, 4, 32, 35}}, 0.95f);
    body(Steel).block({-92, 10}, {-80, 20}, 10, 1.5f);
    body(Recess).mark(slot({58, -24}, {100, -13}), 34);
    screws(body, {{-78, -8}, {-66, -22}, {-10, -24}, {14, -18}, {130, -8}, {150, -8}, {136, -22}}, 34);
    lettering(body, {-44, -8}, 34, 10);
    // A lever on the right side only. It is 3 thick and centred at x = 18, so it sinks half a
    // millimetre into the receiver's face at 17.
    body.at({18, 0, 0}).slab({{-46, -12}, {-46, -2}, {46, 4}, {48, -8}, {30, -6}}, 3, 0);
    ejectionPort(gun, {40, 6}, {106, 20}, 35);
    body(Blued).slab({{106, 0}, {106, 37}, {160, 40}, {172, 34}, {172, 0}}, 28, 2);
    body.slab({{108, 38}, {108, 45}, {168, 42}, {168, 38}}, 15, 1).pin({132, 42}, 4, 26);

    body(Birch).hull({{168, -32, 10, 38}, {184, -36, 10, 46}, {214, -30, 10, 46}, {322, -22, 10, 38}});
    body(Birch).hull({{178, 12, 40, 34}, {240, 12, 40, 36}, {300, 12, 38, 31}}, 1);
    body(Recess).marks(slot({206, 7}, {230, 13}), 37, 2, {38, 0});
    // The tube is turned about y = 25 rather than the bore, so it runs above the barrel and ends
    // inside the block drawn from z = 392.
    body(Blued)
        .hull({{320, -23, 12, 39}, {332, -21, 12, 37}})
        .turned({{298, 15}, {308, 14}, {308, 9.5f}, {400, 9.5f}}, 25);
    // A wire's path is made of (x, y, z) points, unlike the (z, y) profile before it. This rod
    // lies 16 below the bore.
    body.turned({{170, 10}, {400, 9}, {540, 8}}).wire({{0, -16, 330}, {0, -16, 520}}, 2.5f);
    body(Blued).slab({{392, -11}, {392, 35}, {406, 35}, {432, 11}, {432, -11}}, 20, 2);
    body(Blued).slab({{500, -20}, {500, 10}, {510, 38}, {524, 38}, {528, 10}, {528, -20}}, 15, 2);
    hoodedPost(body, {517, 36}, Line);
    body(Blued).slab({{536, -10}, {536, 10}, {552, 10}, {568, -4}, {568, -10}}, 20, 5);

    body(Birch).hull({{-320, -122, -12, 38}, {-190, -72, -4, 37}, {-165, -60, -8, 34}, {-92, -32, 5, 31}}, 0.8f);
    buttPad(body, -318, -124, -10, 40);
    return {.hip = {139, -108, 465},
            .muzzle = {0, 0, 568},
            .sight = notchSight(body, {110, 42}, Line),
            .right = pistolGrip(body, {0, -37}, Walnut),
            .left = foreEnd({255, -8}, {20, 22}),
            .magazineHold = magazine(gun.magazine(Gunmetal),
                                     {.top = {76, -20}, .length = 205, .depth = 62, .width = 26, .curve = 48}),
            .magazineDraw = {0, -60, 25},
            .boltHandle = boltHandle(gun.bolt, {38, 13, 96}),
            .boltTravel = 80,
            .kick = 1.3f};
}

Handling p90(const Pieces& gun)
{
    constexpr Finish Shell{Stuff::Polymer, rgb(0x66758a)};
    const Pen& body = gun.body;
    body(Shell).moulded({{-300, 34},
                         {-300, -84},
                         {-236, -92},
                         {-160, -84},
                         {-142, -60},
                         {-136, -30},
                         {-110, -18},
                         {96, -18},
                         {104, -58},
                         {120, -62},
                         {126, -20},
                         {126, 14},
                         {-176, 14},
                         {-182, 38}},
                        54, 7);
    // This outline and the next are narrower than the shell and rise to y = -12, which is 6 above
    // its underside at -18. The overlap hides the joins.
    body(Shell).moulded({{-160, -70},
                         {-160, -88},
                         {-100, -120},
                         {-44, -124},
                         {-30, -104},
                         {-16, -66},
                         {-16, -12},
                         {-56, -12},
                         {-66, -70},
                         {-84, -94},
                         {-110, -92}},
                        36, 7);
    body(Shell).moulded({{-22, -56},
                         {-24, -74},
                         {14, -78},
                         {26, -108},
                         {58, -108},
                         {76, -76},
                         {76, -12},
                         {36, -12},
                         {34, -48},
                         {22, -58}},
                        36, 6);
    body(Steel).slab({{-16, -16}, {-16, -48}, {6, -48}, {0, -34}, {4, -16}}, 14, 2);
    body(Recess).mark(rectangle({-288, -4}, {116, -2}), 54).marks(slot({-278, -62}, {-270, -22}), 54, 4, {15, 0});
    screws(body, {{-200, -66}, {-200, 18}, {-156, -24}, {-60, 3}, {40, 3}, {110, -26}}, 54);
    lettering(body, {-140, 2}, 54, 12);
    buttPad(body, -296, -86, 36, 54);

    // Struts 5 thick centred at x = 27 straddle the faces of the 54 wide shell, and the 54 wide
    // blocks below span from one to the other.
    for (const Pen& strut : body(Blued).bothSides(27))
        strut.slab({{50, 2}, {20, 52}, {-36, 52}, {-50, 10}, {-62, 10}, {-50, 62}, {96, 62}, {122, 30}, {122, 2}}, 5,
                   1.2f);
    body(Blued).block({-48, 54}, {96, 63}, 54, 2).block({98, 0}, {126, 34}, 52, 3);
    rail(body, {-44, 63}, 136);
    body.turned({{120, 13}, {140, 13}, {140, 9}, {160, 9}});

    gun.magazine({Stuff::Polymer, rgb(0x9a6c34)}).block({-166, 15}, {96, 39}, 47, 4);
    gun.magazine(Black).block({-178, 14}, {-150, 41}, 49, 4);
    // Draws 21 rounds, at z = -140 to 80. Each pin is 48 wide in a 47 wide magazine, so its ends
    // show half a millimetre on both sides, and the small block tops out 0.4 above the magazine.
    // Without these margins the rounds would be buried in the solid block.
    for (float z = -140; z < 84; z += 11)
        gun.magazine(Brass).pin({z, 32}, 4, 48, 6).block({z - 3, 38}, {z + 3, 39.4f}, 32);
    // The magazine lies along the top, so its draw vector points up and back, where the one for
    // ak47 points down.
    return {.hip = {147, -138, 570},
            .muzzle = flashHider(body, 152, 10),
            .eject = {10, -80, -170},
            .sight = reflexSight(body, {10, 71}, 98),
            .right = {{{0, -72, -46}, fromEuler({14, 0, 0})}, {18, 22}, Grasp::Trigger},
            .left = {upright({0, -70, 52}, 8), {18, 24}, Grasp::Cup},
            .magazineHold = {{-8, 34, -110}, fromEuler({0, 0, -70}) * lookRotation(Axis::right, Axis::forward)},
            .magazineDraw = {-25, 30, -60},
            .boltHandle = boltHandle(gun.bolt, {-38, 2, 92}),
            .kick = 0.7f};
}

} // namespace kf::bake
