/*
 * Draws a pistol and a hand grenade, and splits their solids over the body, magazine and bolt pens
 * according to what has to move together. The pistol's slide is the bolt piece; the grenade's
 * casing is the magazine piece, and its ring is the bolt piece. The returned holds and points are
 * in the same millimetre space as the solids, so they have to follow any change of shape.
 */
#include "Parts.h"

namespace kf::bake {

using namespace Finishes;
using namespace Parts;

Handling deagle(const Pieces& gun)
{
    constexpr float Line = 24;
    // Whatever is drawn with `slide` moves with the bolt node. The rear sight is given this pen
    // too, while the front post is given the fixed body's.
    const Pen body = gun.body(Steel), slide = gun.bolt(Steel);
    body.slab({{30, -8}, {30, 14}, {166, 14}, {168, 10}, {168, -8}}, 25, 5);
    body.block({32, 12}, {164, 16}, 14, 1);
    for (const float z : {48.f, 64.f, 80.f, 96.f})
        body(Blued).block({z, 13}, {z + 4, 16.3f}, 14.5f);
    body(Gunmetal).mark(slot({74, -1}, {152, 5}), 25);
    frontPost(body, {156, 15}, Line);

    slide.slab({{-92, -20}, {-78, 12}, {-70, 15}, {30, 15}, {30, -7}, {166, -7}, {162, -20}}, 31, 3.5f);
    slide(Blued).marks({{-76, -15}, {-73, -15}, {-69, -1}, {-72, -1}}, 31, 8, {6, 0});
    slide(Blued).pin({-58, 5}, 5.5f, 37).slab({{-58, 2}, {-58, 8}, {-36, 6}, {-36, 2}}, 39, 1);
    slide(Red).mark(rectangle({-30, 2}, {-27, 5}), 31);
    slide(Gunmetal).marks(rectangle({-6, -14}, {-2, -10}), 31, 12, {6.5f, 0});
    slide(Recess).slab({{-91, -17}, {-81.5f, 5}, {-70, 5}, {-70, -17}}, 10, 0);
    body(Blued).slab({{-86, -22}, {-92, -8}, {-101, -3}, {-100, 3}, {-88, 2}, {-80, -10}}, 7, 1);

    body(Gunmetal).slab({{-112, -26},
                         {-92, -20},
                         {160, -20},
                         {152, -30},
                         {44, -34},
                         {-18, -36},
                         {-46, -134},
                         {-104, -134},
                         {-78, -46},
                         {-86, -34}},
                        28, 2.5f);
    body(Black).moulded({{-76, -38}, {-24, -38}, {-46, -128}, {-102, -128}, {-94, -84}}, 35, 4);
    body(Blued).slab({{-36, -29}, {-36, -22}, {8, -23}, {8, -28}}, 34, 1);
    body(Brass).mark({{-62, -66}, {-54, -76}, {-66, -88}, {-74, -78}}, 35);
    screws(body, {{26, -27}, {-72, -28}}, 28);

    const Pen magazine = gun.magazine(Blued);
    magazine.slab({{-68, -36}, {-28, -36}, {-54, -134}, {-96, -134}}, 20).block({-104, -142}, {-44, -134}, 28, 2);
    // Both hands are placed relative to this one hold, the left a little lower and further
    // forward, so moving the grip carries both along.
    const Hold grip = triggerGroup(body, {0, -33});
    return {.hip = {108, -68, 520},
            .muzzle = {0, 0, 168},
            .eject = {12, 12, 10},
            .sight = notchSight(slide, {-68, 14}, Line),
            .right = {grip.pose * Pose{{0, 0, -4}}, {17, 26}, Grasp::Trigger},
            .left = {grip.pose * Pose{{2, -14, 4}}, {30, 36}, Grasp::Cup},
            .magazineHold = upright({0, -160, -80}, 16),
            .magazineDraw = {0, -100, -28},
            .boltHandle = {-6, -4, -74},
            .boltTravel = 42,
            .kick = 1.8f,
            .climb = 4.5f};
}

Handling grenade(const Pieces& gun)
{
    constexpr Finish Casing{Stuff::Metal, rgb(0x748c46)};
    const Pen body = gun.magazine(Casing);
    body({Stuff::Polymer, rgb(0x2c3820)}).add(Shapes::sphere({30, 42, 30}, 10));
    for (int column = 0; column < 8; ++column) {
        for (const float latitude : {-42.f, -14.f, 14.f, 42.f}) {
            // Blocks shrink with the ring they sit on. At latitude 42 the cosine is 0.743, so a
            // block is 16.3 wide and sits at y = 27.4, z = 21.5; at 14 it is 21.3 wide.
            const float out = std::cos(radians(latitude)), up = std::sin(radians(latitude));
            // The turn about y comes first, so the move outward follows the turned z axis. In one
            // step, the eight columns would all land at the same place.
            body.at({}, {0, 45 * float(column), 0})
                .at({0, 41 * up, 29 * out}, {-0.8f * latitude, 0, 0})
                .block({-4, -8.5f}, {4, 8.5f}, 22 * out, 2.5f);
        }
    }
    // Turns the pen's z axis upward, so the z values of the profiles become heights. The collar
    // starts at 33, inside the casing whose top is at 42.
    const Pen neck = body.at({}, {-90, 0, 0});
    neck(Amber).turned({{33, 18}, {41, 15}, {43, 11}}, 0, 12);
    neck(Gunmetal).turned({{42, 10}, {52, 10}});
    body(Gunmetal).block({-12, 50}, {12, 66}, 17, 2);
    body(Steel).slab({{14, 60}, {14, 69}, {-18, 69}, {-39, 26}, {-39, -22}, {-36, -22}, {-35, 25}, {-15, 62}}, 14,
                     0.8f);

    // The ring's centre is 27 to the left with a radius of 14, so it meets the pin's left end at x
    // = -15. The bolt handle below is a point near the ring's far edge.
    gun.bolt(Steel).pin({2, 58}, 1.6f, 30).at({-27, 54, 0}, {10, -20, 0}).hoop(14, 2.4f, 2.4f, 14);
    return {.action = Action::Thrown,
            .hip = {112, -92, 520},
            .muzzle = {0, 0, 40},
            .right = {{{0, -26, 0}, fromEuler({0, -25, 0})}, {27, 28}, Grasp::Fist},
            .left = {upright({-260, -260, -60}), {8, 10}, Grasp::Fist},
            .boltHandle = {-38, 50, 0}};
}

} // namespace kf::bake
