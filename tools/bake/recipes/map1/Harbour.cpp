/*
 * Builds the sea, the far coast, the quay and the vessels and stores around it. Two heights rule
 * the layout: the quay's top is 0 and the water is at SeaLevel. The ship, the boats and the coast
 * get a Site at SeaLevel, so their own zero is the waterline, while the quay and pier work from 0
 * and reach down to SeaBed. The ship and the rowing boats share one route: hull makes the shape
 * from a size, and planking draws it. The ship's mooring ropes end at bollards set in quay, so the
 * two belong together.
 */
#include "Fortress.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Clutter.h"
#include "bake/kit/props/Landscape.h"

namespace kf::bake::fortress {

using enum Finish;

namespace {

constexpr Color Sailcloth = rgb(0xfff4dc), Rope = rgb(0x54452f), SeaRock = rgb(0x9c968a), Deck = rgb(0xc4a274);

void rope(const Site& site, const Path& path)
{
    site.draw(Canvas, Rope).add(Shapes::tube(path, {0.035f}, 3, false));
}

void sea(const Site& site)
{
    // Haze is worked out at the corners of a face, so the water is laid in rings.
    std::vector<Path> rings;
    // The ring of radius 0 collapses to a point, which closes the middle of the sheet. The last
    // ring is a twelve-sided figure whose flats are still about 821 from the centre, beyond the
    // level's fogEnd of 800, so its rim lies in full fog.
    for (const float radius : {0.f, 60.f, 140.f, 320.f, 850.f})
        rings.push_back(Shapes::ring(Shapes::ellipse(Vec2(radius), 12), {{0, SeaLevel, 0}, fromEuler({90, 0, 0})}));
    Shape water = Shapes::loft(rings, false);
    // Which way the sheet faces depends on the order of the rings and their points. It is flat, so
    // one vertex answers for the whole of it.
    if (water.vertices[0].normal.y < 0)
        water.flip();
    // The colour shifts with distance from the site's origin: the ring at 60 is about 0.4 of the
    // way to the deeper blue, the one at 140 about 0.93.
    for (Vertex& vertex : water.vertices)
        vertex.color = toBytes(blend(rgb(0x84e0d8), rgb(0x4088c8), glm::length(vertex.position) / 150));
    site.moving(Motion::Flow).draw(Sea).add(water);
    site.waterZone({West - 1, SeaBed - 1, -43}, {East + 1, SeaLevel, QuayEdge});
    // The corners run along +z first and then along +x, which by the right-hand rule makes the bed
    // face up. The water zone above starts one unit below the bed, so no gap is left between them.
    site.solid(Dirt, rgb(0x3f8088))
        .polygon({{West - 1, SeaBed, -43},
                  {West - 1, SeaBed, QuayEdge},
                  {East + 1, SeaBed, QuayEdge},
                  {East + 1, SeaBed, -43}});
    // Eleven steps, from x = -32 to 28. The buoys stand on z = -42, the line where the barrier in
    // buildWalls closes the level. The foam lies 0.03 above the water so that the two surfaces do
    // not share a plane.
    for (float x = West + 2; x < East; x += 6) {
        site.at({x, SeaLevel, -42})
            .distant()
            .draw(Metal, rgb(0xe0502c))
            .lathe({{0.3f, -0.1f}, {0.42f, 0.2f}, {0, 0.9f}}, 6);
        stain(site.at({x, SeaLevel + 0.03f, QuayEdge}), 4.5f, rgb(0xffffff, 0.4f));
    }
}

// The masonry lies on the right of whoever walks from `from` to `to`, and the weed band and coping
// jut out on the left. Callers must therefore keep the land on their right. The heights are
// absolute, so the site has to be at height 0.
void seaWall(const Site& site, Vec2 from, Vec2 to)
{
    const Site start = along(site, from, to);
    const float length = glm::distance(from, to);
    start.solid(Masonry, rgb(0xb8b09c)).span({0, SeaBed, 0}, {length, -0.02f, 1});
    start.draw(Masonry, rgb(0x5c6c50)).span({0, SeaLevel - 0.2f, -0.04f}, {length, SeaLevel + 0.45f, 0.5f});
    start.draw(Slabs, Dressed).span({0, -0.25f, -0.06f}, {length, 0.03f, 0.7f});
}

void quay(const Site& site)
{
    floor(site, {West, QuayEdge}, {East, -8}, {Cobbles, rgb(0xd0c8b8)});
    seaWall(site, {West, QuayEdge}, {East, QuayEdge});
    // The side walls start and end 0.7 from the corner because the front wall's coping is 0.7
    // deep; the copings meet there without overlapping.
    seaWall(site, {East, QuayEdge + 0.7f}, {East, North});
    seaWall(site, {West, -8}, {West, QuayEdge + 0.7f});
    for (const float x : {-30.f, 7.f, 26.f})
        ladder(site.at({x, SeaBed, QuayEdge}), -SeaBed, {Metal, rgb(0xa8502e)});
    // The steps climb 3.6 over a run of 7, from x = 17 to x = 10, where the first block below
    // forms a landing level with the quay. The second block carries their foot. Change these
    // numbers together.
    stairs(site.at({17, -3.6f, QuayEdge - 1.1f}, -90), {2.2f, 3.6f, 7}, Sandstone);
    site.solid(Sandstone.finish, Sandstone.tint)
        .span({8, SeaBed, QuayEdge - 2.2f}, {10, 0, QuayEdge})
        .span({10, SeaBed, QuayEdge - 2.2f}, {17.4f, -3.6f, QuayEdge});
    for (const float x : {-26.f, -20.f, -12.f, -4.f, 4.f, 13.f, 24.f, 28.5f})
        site.solid(Metal, Iron)
            .at({x, 0, QuayEdge + 0.5f})
            .lathe({{0.2f, 0}, {0.15f, 0.4f}, {0.26f, 0.5f}, {0.15f, 0.62f}}, 6);
    site.solid(Sandstone.finish, Sandstone.tint).span({East - 0.7f, 0, QuayEdge + 0.7f}, {East - 0.05f, 0.8f, -8});
}

void pier(const Site& site)
{
    constexpr float Length = 13.5f;
    site.at({}, 90).solid(Planks, Deck).span({0, -0.2f, -1.7f}, {Length, 0, 1.7f});
    // Piles stand at z = -1.5, -5.4, -9.3 and -13.2. The test inside leaves out the rope after the
    // last pair, since the next pile would be at -17.1, past the end.
    for (float z = -1.5f; z > -Length; z -= 3.9f) {
        for (const float x : {-1.8f, 1.8f})
            site.solid(Oak.finish, Oak.tint).rod({x, SeaBed, z}, {x, 0.75f, z}, 0.17f, 6);
        for (const float x : {-1.8f, 1.8f}) {
            if (z - 3.9f > -Length)
                rope(site, {{x, 0.6f, z}, {x, 0.35f, z - 1.3f}, {x, 0.35f, z - 2.6f}, {x, 0.6f, z - 3.9f}});
        }
    }
}

/// Planking along x, with its bow at +x and its waterline at the site's height. `size.y` is the height of the deck.
Shape hull(Vec3 size)
{
    std::vector<Path> frames;
    // Place along the keel, share of the beam, and rise of the deck.
    for (const Vec3& frame : {Vec3(-0.5f, 0.7f, 1), Vec3(-0.3f, 0.95f, 1), Vec3(0, 1, 1), Vec3(0.22f, 0.92f, 1),
                              Vec3(0.39f, 0.58f, 1.1f), Vec3(0.5f, 0.03f, 1.3f)}) {
        const float x = frame.x * size.x, half = frame.y * size.z / 2, top = frame.z * size.y,
                    rail = top + size.y * 0.3f;
        // Forward of 0.2 of the length the keel falls back behind the deck, which gives a raked
        // bow. For the ship, 24 long, the last frame has its deck at x = 12 and its keel at 12 -
        // 0.3 * 24 * 0.3 = 9.84. Frames further aft subtract nothing.
        const float keel = x - std::max(0.f, frame.x - 0.2f) * size.x * 0.3f;
        // Ten points, from the keel up one side, over the rail, across the deck and down the other
        // side. The loft joins frames point by point, so they need the same count and order. The
        // keel's depth of 0.6 does not scale with the size.
        frames.push_back({{keel, -0.6f, -half * 0.6f},
                          {x, top * 0.45f, -half},
                          {x, rail, -half * 0.92f},
                          {x, rail, -half * 0.85f},
                          {x, top, -half * 0.85f},
                          {x, top, half * 0.85f},
                          {x, rail, half * 0.85f},
                          {x, rail, half * 0.92f},
                          {x, top * 0.45f, half},
                          {keel, -0.6f, half * 0.6f}});
    }
    return Shapes::loft(frames, true, 30);
}

/// Draws so that boards run lengthwise.
void planking(const Brush& brush, Shape shape)
{
    // The two quarter turns cancel out, so the hull ends up where it was modelled. What changes is
    // its direction within the brush's own axes, and the boards follow those.
    brush.at({}, {0, 0, 90}).add(shape.place({.rotation = fromEuler({0, 0, -90})}));
}

void mast(const Site& foot, float height)
{
    const Brush spar = foot.draw(Oak.finish, Oak.tint);
    spar.cone({}, {0, height, 0}, 0.24f, 0.08f, 6).cone({0, height * 0.64f, 0}, {0, height * 0.68f, 0}, 0.4f, 0.7f, 6);
    // Shares of the mast's height: where the yard hangs, half its length, and the drop of its
    // sail. At a height of 17 the lower yard is at 10.2, reaches 4.59 to either side and carries a
    // sail 4.59 deep.
    for (const Vec3& yard : {Vec3(0.6f, 0.27f, 0.27f), Vec3(0.9f, 0.19f, 0.2f)}) {
        const Site slings = foot.at({0.3f, height * yard.x, 0}, 32);
        const float half = height * yard.y, drop = height * yard.z;
        slings.draw(Oak.finish, Oak.tint).rod({0, 0, -half - 0.3f}, {0, 0, half + 0.3f}, 0.09f, 5);
        // Maps grid steps to the sail, with u from -1 to 1 across and v from 0 to 1 down. The sine
        // bellies it forward, most at about two thirds of the way down, where the middle reaches
        // 1.25 and the edges 0.75. The foot is a tenth wider than the head and lifts in the
        // middle.
        const auto at = [&](float across, float down) {
            const float u = across / 2, v = down / 3;
            return Vec3(std::sin(v * 2.3f) * (1.25f - 0.5f * u * u), -drop * v * (0.9f + 0.1f * u * u),
                        half * u * (1 + 0.1f * v));
        };
        Shape sail;
        for (float across = -2; across < 2; ++across) {
            for (float down = 0; down < 3; ++down)
                sail.append(Shapes::polygon(
                    {at(across, down), at(across + 1, down), at(across + 1, down + 1), at(across, down + 1)}));
        }
        // Added twice so that it shows from both sides. flip changes the sail itself, so it must
        // run after the first add; the chain guarantees that, as a call's object is evaluated
        // before its arguments.
        slings.draw(Canvas, Sailcloth).add(sail.shade(60)).add(sail.flip());
    }
    for (const float x : {-0.5f, -1.2f, -1.9f})
        rope(foot, {{x, 0.6f, -2.75f}, {0, height * 0.64f, 0}, {x, 0.6f, 2.75f}});
}

void ship(const Site& site)
{
    constexpr Vec3 Size{24, 2.3f, 6.4f};
    // Quarterdeck is given in the level's coordinates and this Site is at SeaLevel, so the deck
    // comes out at 3 + 1.5 = 4.5 here. main.cpp uses the same constant for a spot.
    constexpr float Poop = Quarterdeck.y - SeaLevel;
    planking(site.solid(Planks, rgb(0x8c5f3c)), hull(Size));
    site.solid(Planks, Blue).span({-12.2f, 2.2f, -2.5f}, {-6.6f, Poop - 0.15f, 2.5f});
    site.solid(Planks, Deck).span({-12.5f, Poop - 0.15f, -2.75f}, {-6.2f, Poop, 2.75f});
    railing(site,
            {{-6.3f, Poop, 2.65f},
             {-12.4f, Poop, 2.65f},
             {-12.4f, Poop, -2.65f},
             {-6.3f, Poop, -2.65f},
             {-6.3f, Poop, 2.65f}},
            Gold, 0.7f);
    // The half turn about the middle of each row dresses the other side of the ship with the same
    // numbers.
    for (const float yaw : {0.f, 180.f}) {
        for (const float x : {-1.7f, 0.f, 1.7f})
            window(site.at({-9.4f, 3.65f, 0}, yaw).at({x, 0, -2.5f}), {0.9f, 0.8f}, Window, Gold);
        for (const float x : {-3.6f, -1.2f, 1.2f, 3.6f}) {
            const Site port = site.at({-0.6f, 1.9f, 0}, yaw).at({x, 0, -3.02f});
            port.draw(Plaster, Gold).box({}, {0.85f, 0.75f, 0.2f});
            port.draw(Metal, Iron).box({}, {0.62f, 0.52f, 0.24f}).rod({}, {0, 0.04f, -0.55f}, 0.12f, 6);
        }
    }
    mast(site.at({-2.5f, Size.y, 0}), 17);
    mast(site.at({5, Size.y, 0}), 14);
    site.draw(Oak.finish, Oak.tint).cone({10, 3, 0}, {17, 5.6f, 0}, 0.2f, 0.07f, 5);
    rope(site, {{17, 5.6f, 0}, {5, 16, 0}, {-2.5f, 19, 0}, {-12.4f, Poop, 0}});
    // With the ship at x = -11, this rope and the next end at x = -20 and -4, beside the quay's
    // bollards of those places and 0.4 above its top. Moving the ship means changing their ends.
    rope(site, {{-10.5f, 2.6f, 2.6f}, {-9.5f, 1.8f, 4}, {-9, 1.9f, 5.6f}});
    rope(site, {{8.5f, 2.9f, 2}, {7.8f, 1.7f, 3.8f}, {7, 1.9f, 5.6f}});
    barrier(site, {{-12.8f, -3.3f}, {-12.8f, 3.3f}, {6, 3.3f}, {12.2f, 0}, {6, -3.3f}, {-12.8f, -3.3f}});
}

void rowingBoat(const Site& site, Color paint)
{
    planking(site.solid(Planks, paint), hull({4.4f, 0.35f, 1.6f}));
    site.draw(Planks, Deck)
        .box({-0.9f, 0.44f, 0}, {0.3f, 0.05f, 1.4f})
        .box({0.5f, 0.44f, 0}, {0.3f, 0.05f, 1.4f})
        .beam({-1.6f, 0.5f, 0.3f}, {1.1f, 0.52f, -0.2f}, {0.1f, 0.04f});
}

void crane(const Site& site)
{
    site.solid(Sandstone.finish, Sandstone.tint).lathe({{1.3f, 0}, {1.1f, 0.85f}}, 8);
    site.solid(Oak.finish, Oak.tint).box({0, 3.6f, 0}, {0.45f, 6, 0.45f});
    site.draw(Oak.finish, Oak.tint)
        .beam({0, 5.6f, 1.6f}, {0, 7.4f, -5}, {0.32f, 0.36f})
        .beam({0, 3, 0}, {0, 6.7f, -2.9f}, {0.24f, 0.24f})
        .rod({-0.45f, 1.7f, 0.4f}, {0.45f, 1.7f, 0.4f}, 0.4f);
    // From the drum over the tail and the tip of the jib, then down to 3.8, which is the top of
    // the crate: 2.7 plus its size of 1.1.
    rope(site, {{0, 1.9f, 0.7f}, {0, 5.8f, 1.6f}, {0, 7.55f, -4.8f}, {0, 3.8f, -4.85f}});
    crate(site.at({0, 2.7f, -4.85f}, 20), 1.1f);
}

void warehouse(const Site& site)
{
    constexpr Vec3 Size{9, 5.5f, 9};
    site.solid(Sandstone.finish, Sandstone.tint).box({0, Size.y / 2, 0}, Size);
    gableRoof(site.at({0, Size.y, 0}), {Size.x, 3.2f, Size.z}, {RoofTiles, Terracotta}, Oak);
    const Site gable = wallOf(site, Size, 3);
    archedPanel(gable, {3.2f, 3.8f}, {Planks, Blue}, Dressed);
    window(gable.at({0, 6.5f, 0}), {1.2f, 1.3f}, BarredWindow, Dressed);
    lettering(gable.at({0, 4.9f, 0}), "STORES", 0.5f, Iron);
    for (const float x : {-2.2f, 2.2f})
        window(wallOf(site, Size, 0).at({x, 2.8f, 0}), {1.2f, 1.4f}, BarredWindow, Dressed);
}

void lighthouse(const Site& site)
{
    const Site far = site.distant();
    for (const Vec3& rock : {Vec3(0, 0, 0), Vec3(-6, 0, -5), Vec3(4, 0, 7), Vec3(-3, 0, 9), Vec3(3, 0, -9)})
        boulder(far.at(rock), Vec3(7, 4, 7) * (rock == Vec3(0) ? 1.f : 0.55f), SeaRock);
    // A band's upper radius is the next one's lower radius, so the tower tapers without steps: 3
    // to 2.78, then 2.78 to 2.56. The last band ends at radius 1.9 and height 21, where the
    // gallery takes over.
    for (float band = 0; band < 5; ++band) {
        far.draw(Plaster, int(band) % 2 == 0 ? rgb(0xf4f2ea) : rgb(0xcc4434))
            .lathe({{3 - 0.22f * band, 3 + 3.6f * band}, {2.78f - 0.22f * band, 6.6f + 3.6f * band}}, 10);
    }
    const Site gallery = far.at({0, 21, 0});
    gallery.draw(Metal, Iron).lathe({{1.9f, -0.4f}, {2.8f, 0.2f}, {2.8f, 0.6f}}, 10);
    gallery.moving(Motion::Pulse).draw(Glow, rgb(0xfff2b0)).rod({}, {0, 2.8f, 0}, 1.3f);
    gallery.draw(Metal, rgb(0xcc4434)).lathe({{2, 2.8f}, {0, 4.6f}}, 10);
}

void coast(const Site& site)
{
    const Site water = site.at({0, SeaLevel, 0});
    lighthouse(water.at({72, 0, -6}));
    // The range runs past a full turn: from 150 through 360 to 40. The second, more distant range
    // fills part of the opening that is left.
    hills(water, {.distance = 260,
                  .depth = 120,
                  .height = 75,
                  .foot = rgb(0x7c8c58),
                  .crest = rgb(0x5f7c58),
                  .from = 150,
                  .to = 400,
                  .seed = 3});
    hills(water, {.distance = 330,
                  .depth = 70,
                  .height = 40,
                  .foot = rgb(0x8c8c70),
                  .crest = rgb(0x5f7c58),
                  .from = 55,
                  .to = 88,
                  .seed = 6});
    // These rocks stand outside the barrier set in buildWalls, so they are scenery.
    for (const Vec3& rock : {Vec3(33, 0, -20), Vec3(33.5f, 0, -4), Vec3(32.5f, 0, 2), Vec3(34, 0, 16), Vec3(35, 0, 27),
                             Vec3(-37.5f, 0, -24), Vec3(-38, 0, -16), Vec3(44, 0, 22), Vec3(-48, 0, -38)}) {
        const Site place = water.at(rock).distant();
        boulder(place, Vec3(2.2f, 1.3f, 2.6f) * (0.8f + 0.5f * place.chance()), SeaRock);
        stain(place.at({0, 0.04f, 0}), 10, rgb(0xffffff, 0.55f));
    }
}

} // namespace

void buildHarbour(const Site& site)
{
    sea(site);
    coast(site);
    quay(site);
    pier(site.at({20, 0, QuayEdge}));
    ship(site.at({-11, SeaLevel, -29.2f}));
    rowingBoat(site.at({24, SeaLevel, -32}, 80), Blue);
    rowingBoat(site.at({15.5f, SeaLevel, -31}, 110), Terracotta);
    crane(site.at({2.5f, 0, -22}, -25));
    warehouse(site.at({-29.6f, 0, -15.5f}));

    casks(site.at({-9, 0, -20.5f}));
    casks(site.at({14, 0, -19}));
    casks(site.at({-24, 0, -9.5f}));
    casks(site.at({-1, 0, -14.5f}));
    sacks(site.at({-4.5f, 0, -18.2f}, 15));
    sacks(site.at({19, 0, -14.5f}, 40));
    cart(site.at({-13, 0, -15}, 65));
    sandbags(site.at({5.5f, 0, -16.5f}, 75));
    sandbags(site.at({11.5f, 0, -15}, 10), 3);
    crate(site.at({-16, 0, -21}, 20));
    crate(site.at({-7, 0, -13}, 40));
    crateStack(site.at({-9.5f, 0, -9.2f}));
    crateStack(site.at({26.5f, 0, -12}, 70));
    pallets(site.at({24, 0, -20}), 4);
}

} // namespace kf::bake::fortress
