/*
 * Builds the fixed parts of a map: floors, walls, roofs, openings, stairs, railings and signs.
 * Helpers such as along and wallOf return a Site turned so that x runs along a wall and -z points
 * out of it, and windows, doors and lettering are built to be placed on such a site. Plan points
 * are Vec2 values whose y becomes the map's z through onFloor. What is seen and what collides are
 * often made separately, so a change of size has to reach both.
 */
#include "bake/kit/props/Structures.h"

#include "bake/kit/materials/Texture.h"

#include <algorithm>

namespace kf::bake {

using enum Finish;

namespace {

constexpr Color Galvanised = rgb(0x9aa1a4);
/// How far paint stands off a surface, so that the two do not flicker.
constexpr float Coat = 0.02f;

Vec3 onFloor(Vec2 point, float height = 0)
{
    return {point.x, height, point.y};
}

/// Pairs of digits are the (x, y) of pen positions on a grid of 4 by 6; a space lifts the pen.
std::string_view strokesOf(char letter)
{
    static const std::map<char, std::string_view> strokes{{'A', "000516364540 0242"},
                                                          {'B', "00063645443303 3342413000"},
                                                          {'C', "4536160501103041"},
                                                          {'D', "00063645413000"},
                                                          {'E', "46060040 0333"},
                                                          {'F', "460600 0333"},
                                                          {'G', "45361605011030414323"},
                                                          {'H', "0006 4046 0343"},
                                                          {'I', "2026 1636 1030"},
                                                          {'J', "4641301001"},
                                                          {'K', "0006 461340 0313"},
                                                          {'L', "060040"},
                                                          {'M', "0006234640"},
                                                          {'N', "00064046"},
                                                          {'O', "100105163645413010"},
                                                          {'P', "00063645443303"},
                                                          {'Q', "100105163645413010 2240"},
                                                          {'R', "00063645443303 2340"},
                                                          {'S', "453616050413334241301001"},
                                                          {'T', "2026 0646"},
                                                          {'U', "060110304146"},
                                                          {'V', "062046"},
                                                          {'W', "0610233046"},
                                                          {'X', "0046 0640"},
                                                          {'Y', "062346 2320"},
                                                          {'Z', "06460040"},
                                                          {'0', "100105163645413010"},
                                                          {'1', "152620 1030"},
                                                          {'2', "05163645440040"},
                                                          {'3', "05163645443323 334241301001"},
                                                          {'4', "30360242"},
                                                          {'5', "460604344341301001"},
                                                          {'6', "36160501103041423303"},
                                                          {'7', "064610"},
                                                          {'8', "130405163645443313020110304142 4233"},
                                                          {'9', "10304145361605041343"},
                                                          {'-', "1333"}};
    // Capitals, digits and the hyphen have strokes. Anything else, a space or small letter
    // included, gives an empty view, which lettering leaves as a blank.
    const auto found = strokes.find(letter);
    return found == strokes.end() ? "" : found->second;
}

void stroke(const Brush& brush, Vec3 from, Vec3 to, Vec3 facing, float width)
{
    // `side` is half a width long and its direction follows `facing`, which also decides the side
    // the quad is seen from. `from` and `to` must differ, as the direction comes from them.
    const Vec3 forward = normalized(to - from) * width / 2.f, side = glm::cross(facing, forward);
    // Both ends run on by 0.35 of the width, so that strokes meeting at a corner overlap instead
    // of leaving a notch.
    const Vec3 start = from - forward * 0.7f, end = to + forward * 0.7f;
    brush.polygon({start - side, end - side, end + side, start + side});
}

} // namespace

void mottle(const Site& site, Shape& shape)
{
    constexpr float MottleRepeat = 128;
    for (Vertex& vertex : shape.vertices) {
        // The noise is read at the site's mapped point and not at the local one, so the pattern
        // can run on from one sheet to the next.
        const Vec3 p = site.point(vertex.position) / MottleRepeat;
        // This replaces the vertex colours with shades of white; the tint is given separately
        // through the brush.
        vertex.color = toBytes(shaded(Colors::white, 0.78f + 0.3f * Noise::fractal({p.x, p.z}, 12, 3, 2)));
    }
}

void floor(const Site& site, Vec2 corner, Vec2 opposite, Paint paint)
{
    constexpr float CellSize = 4.5f;
    // The corners may come in either order, but must differ in both x and z, or a cell count of 0
    // would be divided by.
    const Vec2 low = glm::min(corner, opposite), high = glm::max(corner, opposite);
    // Splitting the sheet gives the mottling vertices to colour. A floor of 10 by 6 becomes 3 by 2
    // cells of 3.33 by 3.
    const Vec2 cells = glm::ceil((high - low) / CellSize);
    const auto at = [&](float x, float z) { return onFloor(low + (high - low) * Vec2(x, z) / cells); };
    Shape sheet;
    for (float z = 0; z < cells.y; ++z) {
        for (float x = 0; x < cells.x; ++x)
            sheet.append(Shapes::polygon({at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z)}));
    }
    mottle(site, sheet);
    site.draw(paint.finish, paint.tint).add(sheet);
    // The collider needs no cells, so one quad over the whole floor is enough. Its footing comes
    // from the finish.
    site.collider(recipeOf(paint.finish).footing)
        .polygon({at(0, 0), at(0, cells.y), at(cells.x, cells.y), at(cells.x, 0)});
}

void stripe(const Site& site, const Outline& line, float width, Color color)
{
    // Starting at 1 means that a line with fewer than two points draws nothing.
    for (std::size_t i = 1; i < line.size(); ++i)
        stroke(site.draw(Dirt, color), onFloor(line[i - 1], Coat), onFloor(line[i], Coat), Axis::up, width);
}

void barrier(const Site& site, const Outline& line)
{
    // The beam is 50 high and centred at 15, so it blocks from 10 below the floor to 40 above it.
    constexpr Vec2 Section{0.5f, 50};
    for (std::size_t i = 1; i < line.size(); ++i)
        site.collider(Footing::Barrier).beam(onFloor(line[i - 1], 15), onFloor(line[i], 15), Section);
}

Site along(const Site& site, Vec2 from, Vec2 to)
{
    // The difference in y is negated because a positive yaw turns +x toward -z. From (0, 0) to (0,
    // 5) the yaw is -90, which points x along +z.
    return site.at(onFloor(from), degrees(std::atan2(from.y - to.y, to.x - from.x)));
}

Site wallOf(const Site& building, Vec3 size, int side)
{
    // The turn comes first, so the step along -z goes out through the chosen side. On a building
    // 10 by 6, even sides lie 3 from the centre and odd ones 5.
    return building.at({}, float(side) * 90).at({0, 0, -(side % 2 == 0 ? size.z : size.x) / 2});
}

void building(const Site& site, Vec3 size, Paint walls, Color trim)
{
    site.solid(walls.finish, walls.tint).box({0, size.y / 2, 0}, size);
    site.draw(Concrete, shaded(trim, 0.62f)).box({0, 0.4f, 0}, {size.x + 0.16f, 0.8f, size.z + 0.16f});
    site.draw(Dirt, rgb(0x77736e)).at({0, size.y + Coat, 0}, {90, 0, 0}).add(Shapes::panel({size.x, size.z}));
    for (int side = 0; side < 4; ++side) {
        // The trim is 0.5 deep, so the even sides run 0.25 past each corner and the odd ones stop
        // 0.25 short. They meet there without overlapping.
        const float length = side % 2 == 0 ? size.x + 0.5f : size.z - 0.5f;
        wallOf(site, size, side).draw(Concrete, trim).box({0, size.y, 0}, {length, 0.44f, 0.5f});
    }
}

void gableRoof(const Site& site, Vec3 size, Paint roof, Paint gables)
{
    constexpr float Overhang = 0.45f, Thickness = 0.16f;
    // `drop` carries the slope on past the wall. With a depth of 6 and a height of 2 it is 2 / 3 *
    // 0.45 = 0.3, which puts the eave at y = -0.2.
    const float half = size.z / 2, drop = size.y / half * Overhang;
    // The gable is a triangle across z, turned so that its extrusion fills the roof space along x.
    site.solid(gables.finish, gables.tint).at({}, {0, 90, 0}).extrude({{-half, 0}, {0, size.y}, {half, 0}}, size.x);
    for (const float yaw : {0.f, 180.f}) {
        const Vec3 eave{0, 0.1f - drop, -half - Overhang}, ridge{0, size.y + 0.1f, 0};
        site.at({}, yaw).draw(roof.finish, roof.tint).beam(ridge, eave, {size.x + 2 * Overhang, Thickness});
    }
    site.draw(Plaster, shaded(roof.tint, 0.7f))
        .box({0, size.y + 0.16f, 0}, {size.x + 2 * Overhang + 0.1f, 0.18f, 0.34f});
}

void window(const Site& site, Vec2 size, Finish pane, Color trim)
{
    site.draw(pane).at({0, 0, -Coat}).add(Shapes::panel(size));
    // The site is the middle of the pane: the sill goes below it and, after the at(), the flat
    // lintel above.
    site.draw(Plaster, trim)
        .box({0, -size.y / 2 - 0.06f, 0}, {size.x + 0.3f, 0.13f, 0.34f})
        .at({0, size.y / 2 + 0.11f, -Coat})
        .add(Shapes::panel({size.x + 0.3f, 0.22f}));
}

void door(const Site& site, Vec2 size, Paint leaf, Color trim)
{
    site.draw(leaf.finish, leaf.tint).box({0, size.y / 2, 0}, {size, 0.22f});
    site.draw(Plaster, trim)
        .box({-size.x / 2 - 0.11f, size.y / 2, 0}, {0.22f, size.y, 0.42f})
        .box({size.x / 2 + 0.11f, size.y / 2, 0}, {0.22f, size.y, 0.42f})
        .box({0, size.y + 0.13f, 0}, {size.x + 0.6f, 0.26f, 0.54f});
    // The plate is 0.26 deep against the leaf's 0.22, so it stands out by 2 cm on each side.
    site.draw(Metal, shaded(leaf.tint, 0.55f))
        .box({0, 0.16f, 0}, {size.x, 0.32f, 0.26f})
        .box({size.x * 0.36f, 1.05f, -0.12f}, {0.06f, 0.3f, 0.1f});
}

void lettering(const Site& site, std::string_view text, float height, Color color)
{
    constexpr float Advance = 5.8f;
    const float unit = height / 6;
    const Brush brush = site.draw(Plaster, color);
    // Letters are 4 units wide and start 5.8 apart, so three take 15.6 units and begin at -7.8.
    // For empty text the subtraction wraps round, but the loop then doesn't run and `left` goes
    // unused.
    float left = -(Advance * float(text.size() - 1) + 4) / 2;
    for (const char letter : text) {
        const std::string_view strokes = strokesOf(letter);
        const auto pen = [&](std::size_t i) {
            // Subtracting 3 from the digit centres the six-unit letter on the site's height.
            return Vec3((left + float(strokes[i] - '0')) * unit, float(strokes[i + 1] - '3') * unit, -Coat);
        };
        // Two digits lead on to the next point of a line, while a space skips three characters to
        // a new one. In "2026 0646" the pairs start at 0, 2 and 5, and at 2 nothing is drawn
        // because the pen is lifted.
        for (std::size_t i = 0; i + 3 < strokes.size(); i += strokes[i + 2] == ' ' ? 3 : 2) {
            if (strokes[i + 2] != ' ')
                stroke(brush, pen(i), pen(i + 2), -Axis::forward, unit * 0.95f);
        }
        left += Advance;
    }
}

void drainpipe(const Site& site, float height, Color color)
{
    site.draw(Metal, color)
        .tube({{0, 0.15f, -0.42f}, {0, 0.4f, -0.18f}, {0, height, -0.18f}}, 0.08f, 5)
        .box({0, height, -0.16f}, {0.36f, 0.3f, 0.32f});
}

void stairs(const Site& site, Vec3 size, Paint paint)
{
    constexpr float Riser = 0.2f;
    // The risers are adjusted to fit the height: 1.1 gives six steps of 0.183. Heights below 0.1
    // round to no steps, and the next line would divide by 0.
    const float steps = std::round(size.y / Riser);
    const Vec2 step = Vec2(size.z, size.y) / steps;
    Outline side{{0, 0}};
    for (float i = 0; i < steps; ++i)
        side.insert(side.end(), {step * Vec2(i, i + 1), step * (i + 1)});
    side.push_back({size.z, 0});
    const Site sideways = site.at({}, -90);
    sideways.draw(paint.finish, paint.tint).extrude(side, size.x);
    // Walkers meet a smooth ramp instead of the steps. Moving it forward by half a tread makes it
    // cross each tread at its middle, so feet stay close to what is drawn.
    sideways.collider(recipeOf(paint.finish).footing)
        .extrude({{-step.x / 2, 0}, {size.z - step.x / 2, size.y}, {size.z, size.y}, {size.z, 0}}, size.x);
}

void railing(const Site& site, const Path& path, Color color, float height)
{
    constexpr float PostSpacing = 2.2f;
    const Brush steel = site.draw(Metal, color);
    const Vec3 top = Axis::up * height;
    const auto bar = [&](Vec3 from, Vec3 to, float radius) { steel.add(Shapes::tube({from, to}, {radius}, 4, false)); };
    // The path needs at least one point. This is the first post; the segments below add theirs
    // from 1 on, so a shared corner isn't given two.
    bar(path[0], path[0] + top, 0.04f);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec3 from = path[i - 1], to = path[i];
        bar(from + top, to + top, 0.04f);
        bar(from + top / 2.f, to + top / 2.f, 0.026f);
        // Posts are spread evenly and at most 2.2 apart: a segment of 5 gets three, 1.67 apart.
        const float posts = std::ceil(glm::distance(from, to) / PostSpacing);
        for (float post = 1; post <= posts; ++post)
            bar(blend(from, to, post / posts), blend(from, to, post / posts) + top, 0.04f);
        site.collider(Footing::Barrier).beam(from + top / 2.f, to + top / 2.f, {0.1f, height});
    }
}

void ladder(const Site& site, float height, Paint paint)
{
    constexpr float RungSpacing = 0.36f, Handhold = 0.7f;
    const Brush brush = site.draw(paint.finish, paint.tint);
    // The uprights go 0.7 above the top as a handhold, while rungs and climbing zone end near
    // `height`.
    for (const float x : {-0.32f, 0.32f})
        brush.span({x - 0.035f, 0, -0.2f}, {x + 0.035f, height + Handhold, -0.11f});
    for (float y = RungSpacing; y < height + 0.1f; y += RungSpacing)
        brush.add(Shapes::tube({{-0.32f, y, -0.155f}, {0.32f, y, -0.155f}}, {0.032f}, 4, false));
    // The zone reaches out to z = -0.45, in front of the rungs, so a climber is inside it before
    // touching them.
    site.climbingZone({-0.3f, 0, -0.45f}, {0.3f, height + 0.1f, 0.05f});
}

void fence(const Site& site, float length, float height)
{
    constexpr float PostSpacing = 3;
    const Brush steel = site.draw(Metal, Galvanised);
    // `length` must be above 0. A fence of 8 gets three bays of 2.67 and, as the loop includes
    // both ends, four posts.
    const float posts = std::ceil(length / PostSpacing);
    for (float post = 0; post <= posts; ++post) {
        const float x = length * post / posts;
        steel.add(Shapes::tube({{x, 0, 0}, {x, height, 0}, {x, height + 0.42f, 0.36f}}, {0.055f}, 4, false));
    }
    // Each rail is a height and a z. The two upper wires lie on the slanted arms, which lean 0.36
    // toward +z over a rise of 0.42.
    for (const Vec2& rail : {Vec2(height, 0), Vec2(height + 0.4f, 0.34f), Vec2(height + 0.2f, 0.17f)})
        steel.add(Shapes::tube({{0, rail}, {length, rail}}, {rail.y == 0 ? 0.04f : 0.016f}, 3, false));
    site.draw(Concrete, rgb(0xaaa69c)).span({0, 0, -0.12f}, {length, 0.2f, 0.12f});
    site.draw(ChainLink, Galvanised).at({length / 2, height / 2, 0}).add(Shapes::panel({length, height}));
    // The collider goes up past the arms at height + 0.42, so the wires count as part of the
    // obstacle.
    site.collider(Footing::Barrier).span({0, 0, -0.1f}, {length, height + 0.5f, 0.1f});
}

void razorWire(const Site& site, float length)
{
    constexpr float Radius = 0.38f, Pitch = 0.8f;
    constexpr int StepsPerTurn = 7;
    Shape ribbon;
    const Vec3 width{0.05f, 0, 0};
    const auto at = [&](int step) {
        const float turns = float(step) / StepsPerTurn;
        // The coil starts at its lowest point and measures height from there, so it rests on the
        // site and is 0.76 high.
        return Vec3(turns * Pitch, Radius * (1 - std::cos(turns * 2 * Pi)), Radius * std::sin(turns * 2 * Pi));
    };
    // The coil stops before the step that would reach `length`. Each step is a single thin
    // triangle, and the flipped copy makes it visible from both sides.
    for (int step = 0; at(step + 1).x < length; ++step)
        ribbon.append(Shapes::polygon({at(step), at(step + 1), at(step + 1) + width}));
    site.distant().draw(Metal, rgb(0x4c5054)).add(ribbon).add(ribbon.flip());
}

} // namespace kf::bake
