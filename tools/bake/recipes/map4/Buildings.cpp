/*
 * Builds the structures of the desert base, each modelled in its own local frame and set in the
 * world by buildBuildings. The lookout points of Base.h supply both positions and heights, so
 * changing one can move or resize the structure under it. guardTower works from its deck downward,
 * while the others build up from the ground, which is why only their lookout points are flattened
 * first. Upper parts stand in frames derived from the lower ones, as the cab on controlRoom's roof
 * does, and follow when a size changes.
 */
#include "Base.h"
#include "Equipment.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Clutter.h"
#include "bake/kit/props/Steelwork.h"

namespace kf::bake::base {

using enum Finish;

namespace {

void beacon(const Site& site)
{
    site.moving(Motion::Pulse).draw(Glow, rgb(0xff3a28)).sphere({}, Vec3(0.22f), 6);
}

void aerial(const Site& site, float height)
{
    const Brush steel = site.draw(Metal, Steel);
    strut(steel, {}, {0, height, 0}, 0.06f);
    for (const float drop : {0.3f, 0.8f, 1.3f})
        strut(steel, {-0.4f - drop / 3, height - drop, 0}, {0.4f + drop / 3, height - drop, 0}, 0.03f);
}

void radome(const Site& site)
{
    site.solid(Concrete, Grey).lathe({{2.7f, 0}, {2.4f, 1.5f}}, 10);
    Shape ball = Shapes::sphere(Vec3(3.4f), 14).shade(0);
    // i / 3 gives three consecutive vertices the same tint, so a facet has one even shade. This
    // counts on the ball's vertices lying in triples, one per triangle.
    for (std::size_t i = 0; i < ball.vertices.size(); ++i)
        ball.vertices[i].color = toBytes(shaded(Colors::white, 0.9f + 0.1f * site.chance(int(i / 3))));
    site.draw(Plaster, Chalk).at({0, 3.7f, 0}).add(ball);
    beacon(site.at({0, 7.2f, 0}));
}

void shadedWindow(const Site& site)
{
    window(site, {2, 1}, Window, Trim);
    site.draw(Corrugated, Olive).beam({0, 0.85f, 0}, {0, 0.55f, -0.8f}, {2.4f, 0.05f});
}

void controlRoom(const Site& site)
{
    constexpr Vec3 Lower{13, 3.6f, 7.5f}, Cab{6, 2.6f, 5};
    building(site, Lower, {Concrete, Sandstone}, Trim);
    const Site front = wallOf(site, Lower, 0);
    front.draw(Plaster, Olive).box({0, 2.35f, 0}, {11.6f, 1.4f, 0.12f});
    lettering(front.at({0, 2.35f, -0.06f}), "COMMAND POST", 0.85f, Chalk);
    for (const int side : {1, 3})
        door(wallOf(site, Lower, side), {1.2f, 2.3f}, {Metal, Olive}, Trim);
    radome(site.at({3.4f, Lower.y, 0.3f}));

    const Site cab = site.at({-3.2f, Lower.y, -0.6f});
    cab.solid(Concrete, Trim).box({0, Cab.y / 2, 0}, Cab);
    cab.solid(Metal, Olive).box({0, Cab.y + 0.14f, 0}, {Cab.x + 1.2f, 0.28f, Cab.z + 1.2f});
    for (int side = 0; side < 4; ++side) {
        for (const float x : {-1.55f, 0.f, 1.55f})
            wallOf(cab, Cab, side).draw(Window).at({x, 1.65f, -0.02f}).add(Shapes::panel({1.45f, 1.3f}));
    }
    aerial(cab.at({-2, Cab.y, 1}), 5);
    aerial(cab.at({0.5f, Cab.y, -1}, 50), 3.2f);
}

void headquarters(const Site& site)
{
    constexpr Vec3 Size{24, HeadquartersRoof.y, 12};
    building(site, Size, {Concrete, Sandstone}, Trim);
    const Site front = wallOf(site, Size, 0), roof = site.at({0, Size.y, 0});
    for (const float side : {-1.f, 1.f}) {
        // The quarter turn makes the outline's x point out of the wall, so a buttress is 1.3 deep
        // at its foot and 0.25 at its top. The windows at 5.4 and 9.55 have to stay between these
        // positions.
        for (const float x : {3.3f, 7.5f, 11.6f})
            front.at({side * x, 0, 0}, 90)
                .solid(Concrete, Trim)
                .extrude({{0, 0}, {0, 4.1f}, {0.25f, 4.1f}, {1.3f, 0}}, 0.7f);
        for (const float x : {5.4f, 9.55f})
            shadedWindow(front.at({side * x, 2.3f, 0}));
        airConditioner(roof.at({side * 9.5f, 0, 3}));
        front.draw(Metal, Hazard).box({side * 2.1f, 1.4f, 0}, {0.35f, 2.8f, 0.1f});
    }
    door(front, {3, 2.8f}, {Corrugated, Olive}, Grey);
    front.solid(Concrete, Trim).span({-2.95f, 3.3f, -1.6f}, {2.95f, 3.6f, 0});
    controlRoom(roof.at({0, 0, 1.2f}));
    satelliteDish(roof.at({-9.5f, 0, -3}, 30), 1.5f);
    for (const float x : {-3.f, 0.f})
        wallFan(wallOf(site, Size, 1).at({x, 2.5f, 0}), 0.9f);
    // The flight runs 8 from z = -5 and so ends at 3, where the landing begins at the same height,
    // 4.4 + 0.2 = 4.6. The railing follows the same line, so change all three together.
    stairs(site.at({13.1f, 0, -5}), {2, Size.y + 0.2f, 8}, {Concrete, Grey});
    site.solid(Concrete, Grey).span({12.1f, 0, 3}, {14.1f, Size.y + 0.2f, 6});
    railing(site, {{14, 0.2f, -4.8f}, {14, Size.y + 0.2f, 3}, {14, Size.y + 0.2f, 5.9f}}, Hazard);
}

void radarAerial(const Site& site)
{
    site.draw(Metal, Steel).rod({}, {0, 1.6f, 0}, 0.4f).beam({0, 0.9f, 0}, {0, 1.5f, -2.6f}, {0.18f, 0.18f});
    site.draw(Metal, Signal).box({0, 1.7f, -2.6f}, {0.6f, 0.5f, 0.4f});
    std::vector<Path> ribs;
    // Height and depth both fall with x squared: the middle rib is 3.2 tall at z = 0.5, the
    // outermost 1.44 tall at z = -0.62. The reflector thus tapers and curls toward the box at z =
    // -2.6.
    for (float x = -4; x <= 4; ++x) {
        const float half = 1.6f - 0.055f * x * x, z = 0.5f - 0.07f * x * x;
        ribs.push_back({{x, 2.2f - half, z - 0.3f}, {x, 2.2f, z}, {x, 2.2f + half, z - 0.15f}, {x, 2.2f, z + 0.3f}});
    }
    site.draw(Metal, Chalk).add(Shapes::loft(ribs, true, 20));
}

/// Its deck's front edge is just before the site, which is on the ground.
void radarMast(const Site& site)
{
    constexpr float Deck = RadarDeck.y, Stage = 3.6f, Half = 3.2f;
    constexpr Vec3 Hut{5.4f, Deck - 0.2f, 5.4f};
    const Site centre = site.at({0, 0, Half - 0.9f}), deck = centre.at({0, Deck, 0});
    building(centre, Hut - Axis::up * 0.1f, {Concrete, Grey}, Trim);
    door(wallOf(centre, Hut, 0).at({-1, 0, 0}), {1.2f, 2.3f}, {Metal, Signal}, Trim);
    lettering(wallOf(centre, Hut, 0).at({0, 3.6f, 0}), "RADAR", 0.7f, Soot);
    wallFan(wallOf(centre, Hut, 0).at({1.3f, 1.8f, 0}), 0.6f);
    deck.solid(Metal, Steel).box({0, -0.1f, 0}, {2 * Half, 0.2f, 2 * Half});
    constexpr float Rail = Half - 0.1f;
    // The rail starts and ends beside a gap 1.2 wide, from z = -0.6 to 0.6, where the ladder
    // arrives.
    railing(deck,
            {{Rail, 0, -0.6f}, {Rail, 0, -Rail}, {-Rail, 0, -Rail}, {-Rail, 0, Rail}, {Rail, 0, Rail}, {Rail, 0, 0.6f}},
            Hazard, 0.8f);
    const Site climb = centre.at({Half, 0, 0}, -90);
    ladder(climb, Deck, {Metal, Hazard});
    // Fills the space behind the ladder: 0.5 inward from the deck's edge at 3.2 is 2.7, which is
    // the hut's wall.
    climb.collider(Footing::Metal).span({-0.5f, 0, 0}, {0.5f, Deck, 0.5f});

    const Site mast = deck.at({0, 0, 0.9f});
    for (float stage = 0; stage < 4; ++stage) {
        const Brush steel = mast.draw(Metal, int(stage) % 2 == 0 ? Signal : Chalk).at({0, stage * Stage, 0});
        // The taper within a stage, 3.4 - 2.95, equals the step of 0.45 between stages, so each
        // starts at the width where the one below ended: 3.4 to 2.95, then 2.95 to 2.5.
        lattice(steel, Stage, Vec2(3.4f, 2.95f) - 0.45f * stage, 2, 0.12f);
    }
    mast.collider(Footing::Barrier).span({-1.7f, 0, -1.7f}, {1.7f, 6, 1.7f});
    const Site top = mast.at({0, 4 * Stage, 0});
    top.draw(Metal, Steel).box({}, {3, 0.2f, 3});
    // A wheel turns about its z axis, so this one is laid on its back.
    radarAerial(top.at({}, {-90, 0, 0}).moving(Motion::Wheel).at({}, {90, 0, 0}));
    beacon(top.at({1.3f, 0.3f, -1.3f}));
}

void hangar(const Site& site)
{
    constexpr Vec2 Radii{10, 8.6f};
    constexpr float Depth = 14;
    // The outer arc runs one way and the inner one back, so joined they form a single closed band.
    // With equal directions the outline would cross itself.
    const auto arch = [&](float outer, float inner) {
        Outline band = Shapes::arc({}, Radii + outer, 0, 180, 14);
        const Outline underside = Shapes::arc({}, Radii + inner, 180, 0, 14);
        band.insert(band.end(), underside.begin(), underside.end());
        return band;
    };
    site.solid(Corrugated, rgb(0xb4b8ac)).extrude(arch(0, -0.25f), Depth);
    for (const float z : {-Depth / 2, -Depth / 6, Depth / 6, Depth / 2})
        site.draw(Metal, Olive).at({0, 0, z}).extrude(arch(0.14f, -0.45f), 0.45f);
    Outline gable = Shapes::arc({}, Radii - 0.1f, 0, 180, 14);
    site.solid(Corrugated, Trim).at({0, 0, Depth / 2 - 0.2f}).extrude(gable, 0.2f);
    // The back wall has to be made before this step, because the same outline now gets the
    // doorway, 9.2 wide and 4.6 high, as a notch in its lower edge.
    gable.insert(gable.end(), {{-4.6f, 0}, {-4.6f, 4.6f}, {4.6f, 4.6f}, {4.6f, 0}});
    const Site front = site.at({0, 0, 0.2f - Depth / 2});
    front.solid(Corrugated, Trim).at({0, 0, 0.1f}).extrude(gable, 0.2f);
    front.draw(Metal, Hazard).box({0, 4.7f, 0}, {14.6f, 0.3f, 0.5f});
    lettering(front.at({0, 6.6f, 0}), "04", 1.9f, Soot);
    lettering(site.at({0, 4.4f, Depth / 2 - 0.3f}), "NO SMOKING", 0.7f, Signal);
    for (const float side : {-1.f, 1.f}) {
        wallFan(front.at({side * 3.7f, 6.15f, 0}), 0.95f);
        front.solid(Corrugated, Olive).box({side * 5.8f, 2.27f, -0.15f}, {2.8f, 4.54f, 0.2f});
        site.lamp({side * 3, 5.5f, 0}, rgb(0xfff0d0), 0.9f, 13);
        site.draw(Glow, rgb(0xfff0d0)).box({side * 3, 7.5f, 0}, {0.3f, 0.12f, 5});
    }
}

/// Its firing slit faces -z. Steps at the back lead to the roof.
void bunker(const Site& site, std::string_view name)
{
    constexpr float Roof = WestBunkerRoof.y, Sill = 1.6f, Lintel = 2.15f;
    // A square of the given half width with 1.2 cut off at each corner: for 4.2, the cuts start at
    // 3. Each outline has eight points in the same order, so the lofts can join one level to the
    // next.
    const auto storey = [](float half, float y) {
        const float cut = half - 1.2f;
        return Path{{-cut, y, -half}, {cut, y, -half}, {half, y, -cut}, {half, y, cut},
                    {cut, y, half},   {-cut, y, half}, {-half, y, cut}, {-half, y, -cut}};
    };
    site.solid(Concrete, Sandstone).add(Shapes::loft({storey(4.2f, 0), storey(3.5f, Sill)}, true, 0));
    site.solid(Plaster, Soot).add(Shapes::loft({storey(3.1f, Sill), storey(3.1f, Lintel)}, false, 0));
    site.solid(Concrete, Trim)
        .add(Shapes::loft({storey(3.7f, Lintel), storey(3.7f, Roof - 0.3f), storey(3.4f, Roof)}, true, 0));
    // The octagon serves here as a list of eight post positions. The posts span the slit from Sill
    // to Lintel, 0.55 high, in front of the dark core.
    for (const Vec3& pier : storey(3.15f, (Sill + Lintel) / 2))
        site.draw(Concrete, Sandstone).box(pier, {0.6f, Lintel - Sill, 0.6f});
    lettering(site.at({0, 2.62f, -3.7f}), name, 0.55f, Signal);
    for (const float side : {-1.f, 1.f})
        sandbags(site.at({side * 2.8f, Roof, 0}, 90), 3, Khaki);
    aerial(site.at({2, Roof, 2.6f}), 4);
    stairs(site.at({-8.4f, 0, 4.2f}, 90), {1.8f, Roof, 6.4f}, {Concrete, Grey});
    // The landing starts at x = -2, where the stairs end: -8.4 + 6.4. Its top stays 0.01 under the
    // roof because the two overlap from z = 3.3 to 3.4, and faces at one height would flicker.
    site.solid(Concrete, Grey).span({-2, 0, 3.3f}, {1, Roof - 0.01f, 5.1f});
}

/// A timber tower under a tin roof, with its ladder at the back and its open side toward +z.
void guardTower(const Site& stand)
{
    // The height comes from YardTower alone, so the legs of the other two towers reach the ground
    // only while all three constants share the y of 4.2.
    constexpr float Half = 1.6f, Height = YardTower.y, Eaves = 3.3f;
    const Site deck = stand.at({0, 0, -0.7f});
    deck.solid(Planks, FreshWood).box({0, -0.1f, 0}, {2 * Half + 0.2f, 0.2f, 2 * Half + 0.2f});
    for (int side = 0; side < 4; ++side) {
        const Site edge = deck.at({}, float(side) * 90).at({0, 0, -Half});
        // The centre at (3.3 - 4.2) / 2 = -0.45 and the length of 7.5 take the post from the
        // ground at -4.2 up to the eaves at 3.3.
        edge.solid(Planks, OldWood).box({Half - 0.1f, (Eaves - Height) / 2, 0.1f}, {0.18f, Eaves + Height, 0.18f});
        edge.draw(Planks, OldWood)
            .beam({0.1f - Half, -0.3f, 0.1f}, {Half - 0.1f, 0.4f - Height, 0.1f}, {0.06f, 0.18f})
            .beam({Half - 0.1f, -0.3f, 0.16f}, {0.1f - Half, 0.4f - Height, 0.16f}, {0.06f, 0.18f});
        // Side 0 is where the ladder comes up, so it gets no panel.
        if (side != 0)
            edge.solid(Corrugated, Olive).box({0, 0.25f, -0.04f}, {2 * Half, 1.1f, 0.08f});
    }
    deck.solid(Corrugated, Khaki)
        .add(Shapes::lathe({{2.9f, Eaves}, {2.9f, Eaves + 0.08f}, {0, Eaves + 0.9f}}, 4).shade(0));
    deck.collider(Footing::Barrier).span({-Half, -Height, -Half - 0.1f}, {Half, -0.2f, Half});
    ladder(deck.at({0, -Height, -Half - 0.1f}), Height, {Planks, FreshWood});
}

void containerStack(const Site& site)
{
    container(site, Signal, "NORDA");
    container(site.at({0, 0, -2.5f}), Khaki);
    container(site.at({0, 2.6f, 0}), Petrol, "KRN 440");
    container(site.at({0, 2.6f, -2.5f}, 180), Chalk, "AID");
    site.collider(Footing::Metal).span({-3, 0, -2.5f}, {3, StackTop.y - 0.01f, 0});
    ladder(site.at({-3, 0, -2.5f}, 90), StackTop.y, {Metal, Hazard});
    ammunition(site.at({1.8f, StackTop.y, -2.2f}, 70));
}

} // namespace

void buildBuildings(const Site& site)
{
    headquarters(site.at({0, 0, 29}));
    radarMast(site.at(flattened(RadarDeck)));
    hangar(site.at({30, 0, 29}));
    // The second at() shifts the bunker 2.4 back from its roof point, which puts the centre at x =
    // -35 here and at 15 for B2. The lookout point thus lies toward the front edge of the roof.
    bunker(site.at(flattened(WestBunkerRoof), -90).at({0, 0, 2.4f}), "B1");
    bunker(site.at(flattened(GateBunkerRoof), 90).at({0, 0, 2.4f}), "B2");
    guardTower(site.at(YardTower, 15));
    guardTower(site.at(CampTower, 52));
    guardTower(site.at(EastTower, -88));
    containerStack(site.at(flattened(StackTop)).at({0, 0, -0.3f}));
}

} // namespace kf::bake::base
