/*
 * Furnishes the three halls of the dungeon, from braziers, cages and tombs to a working lift and a
 * water wheel. furnish calls one function per hall, and these place small props that each build
 * themselves around the site they are given. Things on a wall or an end use a site whose negative
 * z points into the hall, so the same offsets serve both ends. Hanging things take the distance to
 * the vault as a drop, which the caller has to match to the height of the site. Fires combine
 * glowing shapes, a halo and a lamp.
 */
#include "Dungeon.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Clutter.h"

namespace kf::bake::dungeon {

using enum Finish;

namespace {

constexpr Color Bone = rgb(0xe8dfc4), Straw = rgb(0xb89848, 0.5f);

void shine(const Site& site, Color color, float size)
{
    const Site glow = site.moving(Motion::Flicker);
    // Two upright panels cross at a right angle, so the halo keeps some width from every side; a
    // single panel would vanish when seen edge on. Vec3(color) drops the colour's own alpha in
    // favour of 0.55.
    for (const float yaw : {0.f, 90.f})
        glow.at({}, yaw).draw(Halo, {Vec3(color), 0.55f}).add(Shapes::panel(Vec2(size)));
}

void brazier(const Site& site)
{
    const Brush iron = site.draw(Metal, rgb(0x5a5450));
    iron.lathe({{0.36f, 0}, {0.1f, 0.2f}, {0.1f, 0.7f}, {0.5f, 0.95f}, {0.56f, 1.15f}}, 8);
    site.moving(Motion::Flicker).draw(Glow, rgb(0xff8a30)).lathe({{0.5f, 1.14f}, {0.25f, 1.27f}, {0, 1.3f}}, 6);
    site.flame({0, 1.25f, 0});
    shine(site.at({0, 1.6f, 0}), Firelight, 3);
    site.lamp({0, 2.1f, 0}, Firelight, 1.7f, 12);
    // Narrower than the bowl, 0.42 against 0.56, so the rim reaches past what can be bumped into.
    site.collider(Footing::Metal).rod({}, {0, 1.15f, 0}, 0.42f, 6);
}

void candles(const Site& site, Color light, float range)
{
    for (const Vec3& candle : {Vec3(0, 0.42f, 0), Vec3(0.16f, 0.26f, 0.08f), Vec3(-0.1f, 0.18f, -0.14f)}) {
        // The vector is the tip of the candle, and flattened gives the foot below it. The flame
        // starts at the same tip, so one vector sets height, place and flame.
        site.draw(Plaster, Bone).rod(flattened(candle), candle, 0.05f, 4);
        site.draw(Glow, blend(light, Colors::white, 0.5f)).cone(candle, candle + Axis::up * 0.17f, 0.05f, 0, 3);
    }
    shine(site.at({0, 0.5f, 0}), light, 1.6f);
    site.lamp({0, 1.2f, 0}, light, 1.2f, range);
}

/// Hangs by the site from a vault `drop` above it.
void chandelier(const Site& site, float drop)
{
    // The circle is made upright and pitched by 90 degrees to hang level.
    site.draw(Metal, Iron)
        .tube(Shapes::ring(Shapes::arc({}, Vec2(1.3f), 0, 360, 8), {{}, fromEuler({90, 0, 0})}), 0.08f, 4);
    // The short chains from the ring meet at 1.6 and this one goes on from there, so the drop has
    // to be larger than 1.6. Callers make height and drop add up to 10, the crown of the vault:
    // 5.2 + 4.8, for example.
    chain(site, {0, 1.6f, 0}, {0, drop, 0});
    const Brush flames = site.moving(Motion::Flicker).draw(Glow, rgb(0xffe0a0));
    // Seven steps of 45 degrees give eight candles. The arc stops at 315 because a point at 360
    // would put a second candle on the first.
    for (const Vec2& point : Shapes::arc({}, Vec2(1.3f), 0, 315, 7)) {
        const Vec3 socket{point.x, 0, point.y};
        site.draw(Plaster, Bone).rod(socket, socket + Axis::up * 0.34f, 0.06f, 4);
        flames.cone(socket + Axis::up * 0.34f, socket + Axis::up * 0.62f, 0.08f, 0, 4);
    }
    for (const Vec2& point : Shapes::arc({}, Vec2(1.3f), 0, 270, 3))
        chain(site, {point.x, 0, point.y}, {0, 1.6f, 0});
    site.lamp({0, 0.5f, 0}, Firelight, 1.5f, 14);
}

void bones(const Site& site)
{
    const Brush bone = site.draw(Plaster, Bone);
    bone.sphere({0, 0.13f, 0}, {0.1f, 0.11f, 0.12f}, 6).box({0, 0.04f, -0.06f}, {0.11f, 0.08f, 0.1f});
    site.draw(Plaster, Colors::black)
        .box({-0.04f, 0.13f, -0.1f}, Vec3(0.045f))
        .box({0.04f, 0.13f, -0.1f}, Vec3(0.045f));
    // The index gives each of the four bones a roll of its own, so they point in different
    // directions.
    for (int i = 0; i < 4; ++i)
        bone.at({}, {0, site.chance(i) * 360, 0})
            .add(Shapes::tube({{0.25f, 0.03f, -0.2f}, {0.32f, 0.04f, 0.25f}}, {0.028f}, 3, false));
}

/// Its floor is at the site, and its chain ends `drop` above that.
void hangingCage(const Site& site, float drop)
{
    const Brush iron = site.draw(Metal, rgb(0x6a5c54));
    iron.rod({}, {0, 0.08f, 0}, 0.68f).add(Shapes::lathe({{0.69f, 1}, {0.69f, 1.1f}}, 8, false));
    // The eight bars rise straight to 1.6, then bend inward and meet at 2.15. The chain starts
    // slightly lower, at 2.1, so no gap shows between them.
    for (const Vec2& p : Shapes::ellipse(Vec2(0.64f), 8))
        iron.add(Shapes::tube({{p.x, 0, p.y}, {p.x, 1.6f, p.y}, {p.x * 0.6f, 2, p.y * 0.6f}, {0, 2.15f, 0}}, {0.035f},
                              3, false));
    chain(site, {0, 2.1f, 0}, {0, drop, 0});
    bones(site.at({0, 0.08f, 0}));
}

void tomb(const Site& site)
{
    site.draw(Stone.finish, Dressed).box({0, 0.3f, 0}, {2.2f, 0.6f, 0.95f});
    site.draw(Plaster, Dressed).box({0, 0.69f, 0}, {2.4f, 0.2f, 1.12f}, 0.06f).box({0, 0.06f, 0}, {2.4f, 0.12f, 1.12f});
    // The short arm of the cross is 0.01 lower than the long one, so their tops do not share a
    // plane where they overlap.
    site.draw(Plaster, shaded(Dressed, 0.7f))
        .box({0, 0.81f, 0}, {1.7f, 0.06f, 0.14f})
        .box({0.45f, 0.8f, 0}, {0.14f, 0.06f, 0.62f});
    site.collider(Footing::Dirt).box({0, 0.41f, 0}, {2.4f, 0.82f, 1.1f});
}

/// A hooded knight who leans on his sword, 2.6 m high before scaling.
void statue(const Site& site)
{
    const Brush stone = site.draw(Concrete, rgb(0x6f7a86));
    site.solid(Stone.finish, Dressed).box({0, 0.2f, 0}, {1.2f, 0.4f, 1.1f}, 0.04f);
    site.collider(Footing::Dirt).rod({}, {0, 2.6f, 0}, 0.42f, 6);
    // Flattens the body to 0.72 of its depth. The head is added to the plain brush and stays
    // round; it starts at 2.1, inside the neck that ends at 2.15.
    stone.scaled({1, 1, 0.72f})
        .add(Shapes::lathe({{0.46f, 0.4f}, {0.31f, 1.4f}, {0.4f, 1.95f}, {0.13f, 2.15f}}, 8).shade(0));
    stone.add(Shapes::lathe({{0.15f, 2.1f}, {0.19f, 2.2f}, {0.18f, 2.45f}, {0, 2.68f}}, 8).shade(0));
    site.draw(Glow, Witchlight).box({0, 2.36f, -0.165f}, {0.2f, 0.028f, 0.04f});
    for (const float side : {-1.f, 1.f}) {
        stone.sphere({side * 0.39f, 1.95f, 0}, {0.2f, 0.15f, 0.19f}, 6)
            .add(Shapes::tube({{side * 0.42f, 1.9f, 0}, {side * 0.44f, 1.56f, -0.14f}, {side * 0.03f, 1.52f, -0.42f}},
                              {0.12f, 0.11f, 0.08f}, 5));
    }
    // The point is at 0.38, just inside the plinth that ends at 0.4, so the sword visibly rests on
    // it. The hands meet at z = -0.42, around the grip at -0.43.
    site.draw(Metal, rgb(0xc8ccd0))
        .at({0, 0, -0.43f})
        .extrude({{0, 0.38f}, {-0.07f, 0.55f}, {-0.08f, 1.36f}, {0.08f, 1.36f}, {0.07f, 0.55f}}, 0.04f);
    site.draw(Metal, Gold)
        .box({0, 1.38f, -0.43f}, {0.46f, 0.06f, 0.07f})
        .box({0, 1.55f, -0.43f}, {0.06f, 0.32f, 0.06f});
}

void greatHall(const Site& site)
{
    // South is turned by 180 degrees, so at both ends negative z leads into the hall and the loop
    // below can treat them alike.
    const Site north = site.at({0, 0, HalfLength}), south = site.at({0, 0, -HalfLength}, 180);
    archedPanel(north, {5.6f, 9}, {Bricks, rgb(0x7c4a40)}, Dressed);
    // The offset comes before the scaling, so 1.7 is the true distance from the wall. The statue
    // grows to about 7.8 high, under an arch of 9.
    statue(north.at({0, 0, -1.7f}).scaled(3));
    archedPanel(south, {5, 6.4f}, Oak, Dressed);
    bars(south.at({0, 0, -0.3f}), {5, 4.6f});
    for (const float side : {-1.f, 1.f}) {
        for (const Site& end : {north, south}) {
            brazier(end.at({side * 2.7f, 0, -4.4f}));
            banner(end.at({side * 8, 8, 0}), {2.4f, 5.4f}, Crimson, Gold);
        }
        // The torch first turns to face the middle aisle and then moves 0.5 forward, from the axis
        // of the pillar at x = 4 to its face.
        for (const float z : {-8.f, 8.f})
            torch(site.at({side * 4, 2.9f, z}, side * 90).at({0, 0, -0.5f}));
        for (const float z : {-12.f, 20.f})
            banner(site.at({side * 12, 8.4f, z}, side * 90), {2, 4.2f}, Crimson, Gold);
        hangingCage(site.at({side * 8, 3.6f + side * 0.4f, 4}, side * 40), 6.6f);
        chandelier(site.at({side * 8, 5.2f, side < 0 ? 12 : -4}), 4.8f);
    }
    chandelier(site.at({0, 5.6f, -4}), 4.4f);
    site.draw(Canvas, shaded(Crimson, 0.85f)).span({-1.5f, 0, 7}, {1.5f, 0.03f, 20.6f});
    rubble(site.at({1.5f, 0, 10.5f}, 12), Dressed);
    rubble(site.at({-2, 0, -12.5f}, -20), Dressed);
    rubble(site.at({-7.5f, 0, -3}, 70), Dressed);
    table(site.at({-7.8f, 0, 16.5f}, 80));
    table(site.at({7.5f, 0, 12}, 95));
    table(site.at({6.5f, 0, -11.5f}, 20));
    casks(site.at({-2.4f, 0, 14.5f}));
    casks(site.at({2.4f, 0, -7.5f}));
    casks(site.at({10.5f, 0, 22.4f}));
    crate(site.at({2.6f, 0, 16.5f}, 20), 0.85f, OldWood);
    crate(site.at({-2.6f, 0, -0.6f}, 35), 0.85f, OldWood);
    cart(site.at({5, 0, -2.8f}, 75));
    crateStack(site.at({-9.5f, 0, -22.3f}, 180), OldWood);
    bones(site.at({-1, 0, 8}, 30));
}

/// A row of barred cells along x with a gallery on top. Its front faces -z and its back is on the wall.
void cells(const Site& site, int count)
{
    constexpr float Width = 4, Depth = 3.2f, Height = 3.8f;
    const float length = Width * float(count);
    site.solid(Oak.finish, Oak.tint).span({0, Height - 0.2f, -Depth - 0.35f}, {length, Height + 0.02f, 0});
    // Closes the far end of the row. Each cell builds only the wall on its low side, so without
    // this the last one would stay open.
    site.solid(Stone.finish, Stone.tint).span({length - 0.3f, 0, 0.3f - Depth}, {length, Height - 0.2f, 0});
    for (int i = 0; i < count; ++i) {
        // The cell's site is in the middle of its front, with positive z leading to the back. Cell
        // 0 is centred at x = 2, cell 1 at 6.
        const Site cell = site.at({Width * (float(i) + 0.5f), 0, -Depth});
        archway(cell, {Width, Height - 0.2f, 0.6f}, {2.6f, 2.9f}, Stone, Dressed);
        bars(cell, {2.6f, 2.85f});
        cell.solid(Stone.finish, Stone.tint).span({-Width / 2, 0, 0.3f}, {0.3f - Width / 2, Height - 0.2f, Depth});
        cell.draw(Oak.finish, Oak.tint).box({0, 0.5f, Depth - 0.4f}, {2.2f, 0.1f, 0.8f});
        stain(cell.at({0, 0, 1}), 3, Straw);
        bones(cell.at({0.5f, 0, 0.9f}, cell.chance() * 90));
        // Every second cell carries a torch on the pier it shares with the cell before it, 0.3
        // out, which is half the depth of the archway.
        if (i % 2 == 1)
            torch(cell.at({-Width / 2, 2.3f, -0.3f}));
    }
    // The last 4.8 of the gallery has no rail, so that the lift or the ladder can reach it. A row
    // of six is 24 long and railed to 19.2.
    railing(site, {{0.1f, Height, -Depth - 0.25f}, {length - 4.8f, Height, -Depth - 0.25f}}, Iron);
}

/// A column that rises out of the floor, so that nobody can be caught under it.
void lift(const Site& site, float height)
{
    constexpr float Width = 2.6f;
    // The deck starts at 0.08 and travels height - 0.06. For 3.8 it stops at 3.82, exactly the top
    // of the gallery floor in cells.
    const Site car = site.at({0, 0.08f, 0}).platform({Width, height + 0.2f, Width}, {0, height - 0.06f, 0});
    car.draw(Planks, FreshWood).box({0, -0.15f, 0}, {Width, 0.3f, Width});
    // The column is as long as the height and hangs 0.3 below the deck. With the lift fully up its
    // foot is at 3.82 - 0.3 - 3.8 = -0.28, still under the floor, so no gap opens beneath it.
    car.draw(Stone.finish, Stone.tint).box({0, -0.3f - height / 2, 0}, {Width - 0.1f, height, Width - 0.1f});
    car.draw(Metal, Iron)
        .tube({{-1.25f, 0, 0}, {-1.25f, 2.6f, 0}, {0, 3, 0.3f}, {1.25f, 2.6f, 0}, {1.25f, 0, 0}}, 0.06f, 4);
    chain(car, {0, 3, 0.3f}, {0, 11, 0.3f});
    for (const float x : {-1.48f, 1.48f})
        site.solid(Oak.finish, Oak.tint).box({x, 3.9f, 0}, {0.28f, 7.8f, 0.28f});
    site.draw(Oak.finish, Oak.tint).box({0, 7.7f, 0}, {3.6f, 0.32f, 0.34f});
    site.at({0, 7.3f, 0}).moving(Motion::SideFan).draw(Metal, Iron).rod({-0.2f, 0, 0}, {0.2f, 0, 0}, 0.3f, 6);
}

void waterWheel(const Site& hub)
{
    constexpr float Radius = 2.3f;
    const Brush wood = hub.moving(Motion::Wheel).draw(Oak.finish, Oak.tint);
    for (const float z : {-0.5f, 0.5f}) {
        wood.tube(Shapes::ring(Shapes::arc({}, Vec2(Radius - 0.3f), 0, 360, 12), {{0, 0, z}}), 0.13f, 4);
        // Each bar runs right across the wheel, so three of them make six spokes. Their length of
        // 4 is twice the rim's radius of 2.
        for (const float angle : {0.f, 60.f, 120.f})
            wood.at({0, 0, z}, {0, 0, angle}).box({}, {2 * Radius - 0.6f, 0.16f, 0.12f});
    }
    // Twelve paddles reach 2.35 from the hub. With the hub at 1.7 they come down to -0.65, which
    // clears the channel bed at -0.75 by 0.1.
    for (float angle = 0; angle < 360; angle += 30)
        wood.at({}, {0, 0, angle}).box({Radius - 0.3f, 0, 0}, {0.7f, 0.07f, 1.2f});
    wood.rod({0, 0, -2.3f}, {0, 0, 2.3f}, 0.18f, 6);
    // The trestles stand on the banks: around a hub at z = 4 they take up 1.6 to 2.1 and 5.9 to
    // 6.4, just outside the channel between 2.2 and 5.8.
    for (const float z : {-2.15f, 2.15f})
        hub.solid(Stone.finish, Dressed)
            .at({0, 0, z})
            .extrude({{-0.8f, -1.75f}, {-0.3f, 0.3f}, {0.3f, 0.3f}, {0.8f, -1.75f}}, 0.5f);
    hub.collider(Footing::Barrier).box({}, {2 * Radius, 2 * Radius + 0.5f, 3.8f});
}

void cellHall(const Site& site)
{
    // The turn by -90 degrees makes a row run north along the west wall. This one covers z from
    // -24 to 0 and the next 8 to 24, which leaves room for the wheel and the channel.
    cells(site.at({-OuterWall, 0, -HalfLength}, -90), 6);
    cells(site.at({-OuterWall, 0, 8}, -90), 4);
    // The near edge of the deck is at -25.1 - 1.3 = -26.4, against the gallery edge at -26.45. At
    // z = -2 it is 22 along the row, past the end of the rail at 19.2.
    lift(site.at({-25.1f, 0, -2}, 90), 3.8f);
    // Stands at the gallery edge, 12 along the second row, where the rail has ended at 11.2.
    ladder(site.at({-26.45f, 0, 20}, -90), 3.8f, Oak);
    waterWheel(site.at({-26.4f, 1.7f, 4}));
    for (const Vec3& place : {Vec3(-18, 3.4f, -12), Vec3(-18, 4.2f, 4), Vec3(-18, 3.1f, 20)})
        hangingCage(site.at(place, place.z * 9), HighSpring + VaultRise - place.y);
    chandelier(site.at({-18, 5.4f, -4}), 4.6f);
    for (const float yaw : {0.f, 180.f}) {
        const Site end = site.at({-18, 0, 0}, yaw).at({0, 0, HalfLength});
        archedPanel(end, {2.4f, 3.6f}, Oak, Dressed);
        torch(end.at({2.3f, 2.7f, 0}));
    }
    table(site.at({-17, 0, -8.5f}, 10));
    casks(site.at({-20.3f, 0, -4}));
    cart(site.at({-16.8f, 0, 15.5f}, 15));
    rubble(site.at({-20, 0, 11}, -10), Dressed);
    sacks(site.at({-20.2f, 0, 18.5f}, 20));
    crate(site.at({-16, 0, -0.8f}, 20), 0.85f, OldWood);
    crateStack(site.at({-24, 0, -22.5f}, 180), OldWood);
    for (const Vec3& place : {Vec3(-19, 0, -13), Vec3(-18, 0, 9), Vec3(-23, 0, 14)})
        stain(site.at(place), 3.5f, rgb(0x200808, 0.5f));
}

void crypt(const Site& site)
{
    // There is no niche at z = 4, where the channel runs.
    for (const float z : {-20.f, -12.f, -4.f, 12.f, 20.f}) {
        const Site niche = site.at({OuterWall, 0, z}, 90);
        archedPanel(niche, {2.4f, 4}, {Bricks, rgb(0x4c5c5c)}, Dressed);
        statue(niche.at({0, 0, -0.7f}).scaled(1.15f));
        candles(niche.at({1.6f, 0, -1.2f}), Witchlight, 9);
    }
    for (const Vec4& place :
         {Vec4(18, 0, -7, 5), Vec4(25.5f, 0, -2.5f, -4), Vec4(25.5f, 0, -13, 0), Vec4(18.5f, 0, -14.5f, 0),
          Vec4(19.5f, 0, -1, -12), Vec4(25, 0, 11, 3), Vec4(19.2f, 0, 12.5f, -8), Vec4(25.5f, 0, 17.5f, 0)})
        tomb(site.at(Vec3(place), place.w));
    for (const float yaw : {0.f, 180.f}) {
        // Turns around the middle of the hall before moving out to the end, so local x is
        // mirrored: the brazier is at x = 18 in the north and 26 in the south, with the candles
        // opposite.
        const Site end = site.at({22, 0, 0}, yaw).at({0, 0, HalfLength});
        for (const float x : {-4.f, 4.f})
            archedPanel(end.at({x, 0, 0}), {3, 4.2f}, {Bricks, rgb(0x4c5c5c)}, Dressed);
        candles(end.at({4, 0, -0.8f}), Firelight, 10);
        brazier(end.at({-4, 0, -1.4f}));
    }
    for (const float z : {-8.f, 8.f})
        torch(site.at({22, 2.1f, z}, z < 0 ? 180 : 0).at({0, 0, -0.5f}));
    for (const Vec3& place : {Vec3(21, 0, -11), Vec3(24, 0, 8), Vec3(16.5f, 0, 9)})
        bones(site.at(place, place.z * 20));
}

} // namespace

// Declared in the header and used above, so it has to stay outside the unnamed namespace.
void torch(const Site& site)
{
    constexpr Vec3 Head{0, 0.42f, -0.42f};
    site.draw(Metal, Iron)
        .box({0, -0.1f, -0.02f}, {0.16f, 0.5f, 0.08f})
        .cone(Head - Vec3(0, 0.2f, -0.07f), Head, 0.06f, 0.14f, 5);
    site.draw(Oak.finish, Oak.tint).add(Shapes::tube({{0, -0.25f, -0.04f}, Head}, {0.045f}, 4, false));
    site.draw(Glow, rgb(0xffc060)).cone(Head, Head + Axis::up * 0.26f, 0.11f, 0, 5);
    site.flame(Head);
    shine(site.at(Head + Axis::up * 0.2f), Firelight, 2);
    // The lamp is above the flame and a further 0.35 out, so the light starts well clear of the
    // wall.
    site.lamp(Head + Vec3(0, 0.35f, -0.35f), Firelight, 1.6f, 10);
}

void furnish(const Site& site)
{
    greatHall(site);
    cellHall(site);
    crypt(site);
}

} // namespace kf::bake::dungeon
