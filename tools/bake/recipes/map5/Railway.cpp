/*
 * Builds the depot's railway from kit shapes: track and its fittings, and the vehicles that stand
 * on it. The public functions assemble smaller private builders that share one set of axes, with x
 * along the vehicle, y up from the ground and z across the rails. Many two-sided details go
 * through flanks, whose sites both look outward along -z, and an end is repeated by a half turn.
 * HalfGauge and RailTop seat the wheels on the rails, while Deck is the height from which wagon
 * bodies are built up.
 */
#include "Railway.h"

#include "Depot.h"
#include "Winter.h"

#include "bake/kit/materials/Texture.h"
#include "bake/kit/props/Steelwork.h"

namespace kf::bake::depot {

using enum Finish;

namespace {

constexpr float HalfGauge = 0.76f, RailTop = 0.12f;
/// The height of a wagon's floor.
constexpr float Deck = 1.25f;
constexpr Color Brass = rgb(0xf0c060), Black = rgb(0x484a52), Bright = rgb(0xc4c8d0);

// Turns a shape's y axis onto +x, so that a lathe profile of (radius, height) pairs reads as
// (radius, distance forward).
const Pose AlongX{{}, fromEuler({0, 0, -90})};

/// The two flanks of a vehicle, as walls.
std::array<Site, 2> flanks(const Site& site, float halfWidth)
{
    // The second site is turned half round, so -z points away from the vehicle on both and
    // lettering reads properly from either side. Its x then runs toward the rear: x = 1 on that
    // flank lies at -1 along the vehicle.
    return {site.at({0, 0, -halfWidth}), site.at({0, 0, halfWidth}, 180)};
}

void axle(const Site& site, float x, float radius)
{
    // The centre sits one radius above RailTop, so a wheel of any size rests on the rail: with
    // 0.45 it is 0.57 up.
    for (const Site& flank : flanks(site.at({x, RailTop + radius, 0}), HalfGauge)) {
        flank.draw(Metal, Black).rod({0, 0, 0.05f}, {0, 0, -0.1f}, radius, 10);
        flank.draw(Metal, Slate).box({0, 0.1f, -0.2f}, {0.3f, 0.45f, 0.2f});
    }
}

// The hub's -z has to point away from the engine, because rim, boss and spokes all stand out that
// way from the disc.
void drivingWheel(const Site& hub, float radius)
{
    const Brush red = hub.draw(Metal, Scarlet);
    hub.draw(Metal, Coal).rod({}, {0, 0, -0.04f}, radius, 14);
    red.at({}, {-90, 0, 0}).add(Shapes::lathe({{radius, 0}, {radius, 0.14f}, {radius - 0.14f, 0.14f}}, 14, false));
    red.rod({}, {0, 0, -0.2f}, 0.2f, 6);
    // Five bars, each nearly a diameter long, make ten spokes. Each lies 36 / 9000 = 0.004 further
    // out than the one before, so that crossing bars don't share a plane. The last, at 0.106, is
    // still within the 0.14 deep rim.
    for (float roll = 0; roll < 180; roll += 36)
        red.at({0, 0, -0.09f - roll / 9000}, {0, 0, roll}).add(Shapes::panel({0.08f, radius * 1.8f}));
}

/// On a beam at the site, toward +x.
void buffers(const Site& site, Color beam)
{
    site.draw(Metal, beam).box({0, 1.05f, 0}, {0.2f, 0.45f, 2.7f});
    for (const float z : {-0.88f, 0.88f})
        site.draw(Metal, Black)
            .at({0, 1.05f, z})
            .at(AlongX)
            .lathe({{0.1f, 0}, {0.1f, 0.4f}, {0.24f, 0.42f}, {0.24f, 0.5f}}, 6);
}

void underframe(const Site& site, float length)
{
    site.solid(Metal, Black).box({0, Deck - 0.15f, 0}, {length, 0.3f, 2.6f});
    site.solid(Metal, Coal).box({0, 0.5f, 0}, {length - 1.6f, 1, 1.1f});
    // Reaches 0.5 past each end of the frame, as far as the buffers do, so an 8 m frame is a 9 m
    // obstacle.
    site.collider(Footing::Barrier).box({0, 0.5f, 0}, {length + 1, 1, 2.6f});
    // Builds one end, then the same end turned half round. With a length of 8 the axles stand 2.9
    // and 1.7 either side of the middle; below about 5.5 the inner wheels would run into each
    // other.
    for (const float yaw : {0.f, 180.f}) {
        const Site end = site.at({}, yaw);
        buffers(end.at({length / 2, 0, 0}), Black);
        axle(end, length / 2 - 1.1f, 0.45f);
        axle(end, length / 2 - 2.3f, 0.45f);
    }
}

void snowyArchedRoof(const Site& site, float length, float width)
{
    // An outline is swept along its site's z, so this quarter turn makes the roof run along the
    // vehicle.
    const Site across = site.at({}, 90);
    across.solid(Metal, Black).extrude(Shapes::arc({}, {width / 2 + 0.08f, 0.3f}, 0, 180, 4), length + 0.2f);
    across.draw(Drifts, Snow)
        .extrude(Shapes::arc({0, 0.07f}, {width / 2 + 0.14f, 0.55f}, 0, 180, 6), length + 0.3f, 0.1f);
    // The smaller scale shortens the icicles, and dividing the length by the same factor keeps the
    // row as long as the roof: 8 / 0.7 units at a scale of 0.7 are 8 m again.
    for (const Site& eave : flanks(site.at({0, 0.07f, 0}), width / 2 + 0.12f))
        icicles(eave.scaled(0.7f), length / 0.7f);
}

void boiler(const Site& axis)
{
    const auto barrel = [&](Color color) { return axis.draw(Metal, color).at(AlongX); };
    barrel(Forest).lathe({{0.95f, -2.8f}, {0.95f, 3}}, 14);
    barrel(Black).lathe({{1, 3}, {1, 4.6f}, {0.8f, 4.62f}, {0.55f, 4.8f}, {0, 4.88f}}, 14);
    // The bands stand 0.02 proud of the barrel. The last runs from 2.9 to 3 and so ends where the
    // wider black front begins.
    for (const float x : {-1.6f, 0.f, 1.5f, 2.9f})
        barrel(Brass).add(Shapes::lathe({{0.97f, x}, {0.97f, x + 0.1f}}, 14, false));
    // Its foot is 0.9 above the axis, inside the front's radius of 1, so no gap opens where it
    // meets the curve.
    axis.draw(Metal, Black)
        .at({3.8f, 0.9f, 0})
        .lathe({{0.42f, 0}, {0.28f, 0.25f}, {0.32f, 0.9f}, {0.46f, 1.05f}, {0.42f, 1.2f}}, 9);
    for (const Vec2& dome : {Vec2(1.2f, 0.46f), Vec2(-0.8f, 0.36f)})
        axis.draw(Metal, Brass).sphere({dome.x, 1.1f, 0}, {dome.y, dome.y * 1.3f, dome.y}, 8);
    snowSaddle(axis.at({0.1f, 0, 0}), 0.95f, 5.6f);
    for (const float z : {-1.02f, 1.02f})
        strut(axis.draw(Metal, Bright), {-2.7f, 0.25f, z}, {4.4f, 0.25f, z}, 0.03f);
    axis.draw(Metal, Bright).box({4.88f, 0, 0}, {0.08f, 0.06f, 0.5f}).box({4.88f, 0, 0}, {0.1f, 0.5f, 0.06f});

    const Site headlamp = axis.at({4.85f, 1.05f, 0});
    headlamp.draw(Metal, Black).rod({-0.55f, 0, 0}, {}, 0.3f);
    headlamp.draw(Glow, rgb(0xfff4d8)).rod({}, {0.04f, 0, 0}, 0.24f);
    glare(headlamp.at({0.2f, 0, 0}), 2.4f, Lamplight);
    // The light itself hangs 3 m ahead of the lens and a little lower, so it falls on what lies
    // before the engine.
    headlamp.lamp({3, -0.6f, 0}, rgb(0xffb040), 1.1f, 11);
}

void runningGear(const Site& site)
{
    constexpr float Driver = 0.82f;
    for (const float side : {-1.f, 1.f}) {
        const Site flank = site.at({0, 0, side * HalfGauge}, side < 0 ? 0 : 180);
        // On the turned flank x runs backward, which -side * x cancels: for side 1 and x = 1 the
        // wheel goes to -1, and the half turn brings it back to 1. Both sides thus share the same
        // three axle positions.
        for (const float x : {-2.6f, -0.8f, 1.f})
            drivingWheel(flank.at({-side * x, RailTop + Driver, 0}), Driver);
        // The rods meet the wheels 0.2 ahead of and 0.29 below their centres. The first joins the
        // outer wheels, from -2.6 + 0.2 to 1 + 0.2; the second leaves the middle wheel at -0.8 +
        // 0.2 for the cylinder, and lies further out to pass the first. If a wheel moves, these
        // ends have to follow.
        site.draw(Metal, Bright)
            .beam({-2.4f, 0.65f, side}, {1.2f, 0.65f, side}, {0.06f, 0.13f})
            .beam({-0.6f, 0.65f, side * 1.08f}, {2.9f, 1, side * 1.08f}, {0.06f, 0.14f});
        site.draw(Metal, Forest).rod({2.8f, 1.05f, side}, {4.1f, 1.05f, side}, 0.44f);
        site.draw(Metal, Black)
            .at({0, 0, side * 1.3f})
            .extrude({{2.7f, 1.9f}, {2.7f, 3.1f}, {4.4f, 3.1f}, {4.9f, 2.5f}, {4.9f, 1.9f}}, 0.05f);
        site.draw(Glow, Lamplight).sphere({5.2f, 1.5f, side}, Vec3(0.13f), 6);
        // Half a plough, mirrored through the scale on z so that the halves meet on the centre
        // line at x = 6.5. Its lower edge, at 0.15, just clears the rail top at 0.12.
        site.draw(Metal, Scarlet)
            .scaled({1, 1, side})
            .polygon({{6.5f, 0.15f, 0}, {5.5f, 0.95f, 0}, {5.2f, 0.95f, 1.3f}, {5.4f, 0.15f, 1.4f}});
    }
    axle(site, 4.2f, 0.42f);
    axle(site, -4.3f, 0.45f);
    site.draw(Metal, Coal).span({-5.3f, 0.4f, -0.7f}, {5.1f, 1.8f, 0.7f});
    site.draw(Metal, Scarlet).span({-5.3f, 1.78f, -1.4f}, {4.9f, 1.92f, 1.4f});
    site.draw(Metal, Black).beam({4.85f, 1.9f, 0}, {5.25f, 1.36f, 0}, {2.7f, 0.08f});
    buffers(site.at({5.2f, 0.1f, 0}), Scarlet);
}

void tender(const Site& site)
{
    underframe(site, 6);
    site.solid(Metal, Forest).span({-3, Deck, -1.35f}, {3, 3.1f, 1.35f}, 0.06f);
    site.draw(Dirt, Coal).sphere({1, 3.05f, 0}, {1.9f, 0.7f, 1.2f}, 7);
    // Smaller than the coal but centred higher, the snow breaks through only near the crown, at
    // 3.85 against 3.75, and leaves coal bare around it.
    site.draw(Drifts, Snow).sphere({0.8f, 3.35f, 0}, {1.4f, 0.5f, 0.9f}, 7);
    snowCap(site.at({-1.9f, 3.1f, 0}), {2.1f, 0.22f, 2.6f});
    for (const Site& flank : flanks(site.at({0, 2.25f, 0}), 1.35f))
        lettering(flank, "NORDA", 0.6f, Brass);
}

} // namespace

// Every pair of neighbouring points becomes a straight piece with x running from one to the other,
// so a curve needs many short pieces. Fewer than two points draw nothing.
void track(const Site& site, const Outline& line)
{
    constexpr float Pitch = 0.75f;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Site start = along(site, line[i - 1], line[i]);
        const float length = glm::distance(line[i - 1], line[i]);
        // The extra 0.03 at both ends overlaps the next piece and closes the joint.
        for (const float z : {-HalfGauge, HalfGauge})
            start.draw(Metal, rgb(0x5c5860)).span({-0.03f, -0.02f, z - 0.05f}, {length + 0.03f, RailTop, z + 0.05f});
        // Sleepers are counted afresh on each piece, from half a pitch in: 2 m gets three, at
        // 0.375, 1.125 and 1.875, and a piece of 0.375 or less gets none.
        for (float x = Pitch / 2; x < length; x += Pitch) {
            const Site sleeper = start.at({x, 0.035f, 0});
            const Vec3 place = sleeper.point({}) / 64.f;
            // The noise is read at the sleeper's place, not by its index, so bare stretches come
            // and go gradually and carry on from one piece to the next.
            const float bared = ramp(Noise::smooth({place.x, place.z}, 11, 11, 5), 0.15f, 0.6f);
            if (bared < 0.2f)
                continue;
            // The ends draw in as the snow deepens: at 0.5 a sleeper reaches 0.65 each way, before
            // chance takes up to 0.3 off either end.
            const float left = -1.3f * bared + 0.3f * sleeper.chance(), right = 1.3f * bared - 0.3f * sleeper.chance(1);
            sleeper.draw(Planks, blend(Snow, rgb(0x74645c), bared))
                .polygon({{-0.13f, 0, left}, {-0.13f, 0, right}, {0.13f, 0, right - 0.08f}, {0.13f, 0, left - 0.08f}});
        }
    }
}

void bufferStop(const Site& site)
{
    buffers(site, Scarlet);
    snowCap(site.at({0, 1.27f, 0}), {0.3f, 0.12f, 2.7f});
    for (const float z : {-HalfGauge, HalfGauge})
        site.draw(Metal, Black)
            .box({-0.15f, 0.6f, z}, {0.14f, 1.2f, 0.14f})
            .beam({-0.15f, 1.1f, z}, {-1.8f, 0, z}, {0.12f, 0.14f});
    // A profile of (x, y) swept across the track: it slopes up from behind, is level over the beam
    // and drops sheer in front.
    site.collider(Footing::Metal).extrude({{-1.8f, 0}, {-0.2f, 1.25f}, {0.3f, 1.25f}, {0.3f, 0}}, 2.4f);
}

void semaphore(const Site& site, float height, bool isClear)
{
    site.solid(Metal, Cream).lathe({{0.15f, 0}, {0.1f, height + 0.4f}, {0, height + 0.9f}}, 4);
    // The arm hangs out toward -x from its pivot on the post, so a negative roll lifts it: at -42
    // degrees its tip, 1.55 out, rises by about 1 m.
    const Site arm = site.at({0, height, -0.14f}, {0, 0, isClear ? -42.f : 0.f});
    arm.draw(Metal, Scarlet).box({-0.6f, 0, 0}, {1.9f, 0.32f, 0.05f});
    arm.draw(Metal, Snow).box({-1.15f, 0, 0}, {0.25f, 0.33f, 0.07f});
    const Site lens = site.at({0.3f, height - 0.5f, -0.1f});
    const Color aspect = isClear ? rgb(0x50ff98) : rgb(0xff4030);
    lens.draw(Metal, Coal).rod({0, 0, 0.2f}, {}, 0.26f, 7);
    lens.draw(Glow, aspect).sphere({}, Vec3(0.16f), 6);
    glare(lens.at({0, 0, -0.1f}), 1.5f, aspect);
}

void pointLever(const Site& site)
{
    site.solid(Metal, Black).box({0, 0.1f, 0}, {0.7f, 0.2f, 0.4f}).rod({}, {0, 0.85f, 0}, 0.04f, 4);
    site.draw(Metal, Black).box({0, 0.98f, 0}, Vec3(0.3f));
    // Slightly longer than the 0.3 box is deep, so a lit disc shows on both faces.
    site.draw(Glow, Lamplight).rod({0, 0.98f, -0.16f}, {0, 0.98f, 0.16f}, 0.1f);
    snowCap(site.at({0, 1.13f, 0}), {0.34f, 0.07f, 0.34f});
    site.draw(Metal, Scarlet)
        .rod({0.1f, 0.15f, 0}, {0.85f, 0.8f, 0}, 0.03f, 4)
        .rod({0.6f, 0.58f, -0.05f}, {0.6f, 0.58f, 0.05f}, 0.15f);
    site.lamp({0, 1, -0.6f}, Lamplight, 0.7f, 4);
}

void handcar(const Site& site)
{
    constexpr float Floor = 0.72f;
    site.solid(Planks, Oxide).box({0, Floor - 0.08f, 0}, {2.3f, 0.16f, 1.8f});
    // Covers what is below the platform, which is solid itself. The pump above is only drawn.
    site.collider(Footing::Wood).box({0, 0.3f, 0}, {2.3f, 0.6f, 1.8f});
    snowCap(site.at({0, Floor, 0}), {2.2f, 0.08f, 1.7f});
    const Brush iron = site.draw(Metal, Black);
    iron.beam({-0.9f, 1.2f, 0}, {0.9f, 1.7f, 0}, Vec2(0.07f));
    for (const float side : {-1.f, 1.f}) {
        axle(site, side * 0.7f, 0.24f);
        iron.beam({side * 0.35f, Floor, 0}, {0, 1.45f, 0}, {0.2f, 0.07f});
        // The beam tilts about its middle at 1.45, so its ends are 0.25 above and below that; the
        // handles have to keep to the same figures.
        site.draw(Planks, Timber)
            .at({side * 0.9f, 1.45f + side * 0.25f, 0})
            .rod({0, 0, -0.5f}, {0, 0, 0.5f}, 0.035f, 5);
    }
}

void locomotive(const Site& site)
{
    constexpr Vec3 Cab{2.6f, 2.2f, 2.7f};
    runningGear(site);
    boiler(site.at({0, 2.8f, 0}));
    const Site cab = site.at({-4, 1.9f, 0});
    cab.draw(Metal, Forest).box({0, Cab.y / 2, 0}, Cab);
    snowyArchedRoof(cab.at({-0.15f, Cab.y, 0}), Cab.x + 0.5f, Cab.z);
    for (const Site& flank : flanks(cab, Cab.z / 2)) {
        litWindow(flank.at({0, 1.55f, 0}), {1.5f, 0.8f});
        lettering(flank.at({0, 0.55f, 0}), "507", 0.45f, Brass);
    }
    // Each rod ends 0.02 in front of the cab wall, so all that shows is a round window on either
    // side of the boiler.
    for (const float z : {-1.f, 1.f})
        cab.draw(Glow, Lamplight).rod({0, 1.8f, z}, {Cab.x / 2 + 0.02f, 1.8f, z}, 0.2f);
    // Cab, boiler and running gear are only drawn; these three plain shapes stand in for them: the
    // frame, the cab up to its eaves at 1.9 + 2.2, and the boiler. A change to those sizes has to
    // be repeated here.
    site.collider(Footing::Metal)
        .span({-5.5f, 0, -1.35f}, {5.4f, 1.9f, 1.35f})
        .span({-5.3f, 1.9f, -1.35f}, {-2.7f, 4.1f, 1.35f})
        .rod({-2.7f, 2.8f, 0}, {4.8f, 2.8f, 0}, 1);
    // The tender's front buffers end 3.5 ahead of its middle, at -5.3, which is just where the
    // cab's back wall stands.
    tender(site.at({-8.8f, 0, 0}));
}

void boxWagon(const Site& site, Color paint, std::string_view number)
{
    constexpr Vec3 Size{8, 2.4f, 2.7f};
    underframe(site, Size.x);
    const Site body = site.at({0, Deck, 0});
    body.solid(Planks, paint).box({0, Size.y / 2, 0}, Size);
    snowyArchedRoof(body.at({0, Size.y, 0}), Size.x, Size.z);
    for (const Site& flank : flanks(body, Size.z / 2)) {
        flank.draw(Planks, shaded(paint, 0.75f)).box({0, 1.15f, 0}, {2, 2.2f, 0.2f});
        const Brush iron = flank.draw(Metal, Black);
        iron.box({0.8f, 2.28f, -0.05f}, {4, 0.08f, 0.16f});
        for (const float side : {-1.f, 1.f}) {
            iron.box({side * 3.95f, Size.y / 2, 0.03f}, {0.16f, Size.y, 0.16f});
            // One diagonal is 0.05 thick and the other 0.03, so their faces don't coincide where
            // they cross.
            iron.beam({side * 0.9f, 0.15f, -0.1f}, {-side * 0.9f, 2.15f, -0.1f}, {0.04f + side * 0.01f, 0.1f});
        }
        lettering(flank.at({-2.5f, 1.6f, 0}), number, 0.42f, Cream);
    }
    // Each box runs through the whole wagon and shows only the 0.08 that sticks out, which puts a
    // rib on both ends at once.
    for (const float z : {-0.5f, 0.5f})
        body.draw(Metal, Black).box({0, Size.y / 2, z}, {Size.x + 0.16f, Size.y, 0.1f});
}

void tankWagon(const Site& site, Color paint)
{
    constexpr float Radius = 1.25f;
    underframe(site, 8);
    const Site axis = site.at({0, Deck + Radius, 0});
    axis.solid(Metal, paint).at(AlongX).lathe({{0.5f, -3.85f}, {Radius, -3.4f}, {Radius, 3.4f}, {0.5f, 3.85f}}, 14);
    for (const float x : {-2.5f, 2.4f}) {
        axis.draw(Metal, Black)
            .at(AlongX)
            .add(Shapes::lathe({{Radius + 0.02f, x}, {Radius + 0.02f, x + 0.14f}}, 14, false));
        site.draw(Metal, Black).box({x, Deck + 0.25f, 0}, {0.4f, 0.5f, 2.1f});
    }
    axis.draw(Metal, paint).rod({}, {0, Radius + 0.55f, 0}, 0.5f);
    snowCap(axis.at({0, Radius + 0.55f, 0}), {0.9f, 0.15f, 0.9f});
    // Kept just shorter than the 6.8 of full radius, since the tank tapers beyond that.
    snowSaddle(axis, Radius, 6.7f);
    for (const Site& flank : flanks(axis, Radius))
        lettering(flank, "KRN OIL", 0.45f, Coal);
}

void logs(const Site& site, float length, int rows)
{
    // Round trunks nest at a height of radius times the root of three, about 1.73.
    constexpr float Radius = 0.28f, Rise = Radius * 1.73f;
    for (int row = 0; row < rows; ++row) {
        // Each row has one trunk fewer and is centred, so it lies in the gaps below: row 0 at -3,
        // -1, 1 and 3 radii, row 1 at -2, 0 and 2. Keep `rows` from 1 to 4; a fifth would be empty
        // and leave the top no width.
        const int count = 4 - row;
        for (int i = 0; i < count; ++i) {
            const Site log = site.at({0, Radius + Rise * float(row), Radius * float(2 * i + 1 - count)});
            const Vec3 shift{log.chance() * 0.4f - 0.2f, 0, 0}, half{length / 2, 0, 0};
            log.draw(Planks, shaded(rgb(0x80604a), 0.8f + 0.3f * log.chance(1)))
                .rod(shift - half, shift + half, Radius, 6);
            // A thinner, paler rod, 1% longer, pokes out of the bark at both ends as the cut wood.
            log.draw(Plaster, rgb(0xf0c890)).rod(shift - half * 1.01f, shift + half * 1.01f, Radius * 0.8f, 6);
        }
    }
    // Half a radius below the crest of the top row, so the trunks bed into the snow. Three rows
    // give a top at 1.39 and a width of 1.12, that of two trunks.
    const float top = Radius * 1.5f + Rise * float(rows - 1), width = 2 * Radius * float(5 - rows);
    snowCap(site.at({0, top, 0}), {length - 0.4f, 0.2f, width - 0.1f});
    site.at({}, 90)
        .collider(Footing::Wood)
        .extrude({{-4 * Radius, 0}, {-width / 2, top}, {width / 2, top}, {4 * Radius, 0}}, length);
}

void logWagon(const Site& site)
{
    underframe(site, 8);
    logs(site.at({0, Deck, 0}), 7.2f, 3);
    for (const Site& flank : flanks(site, 1.25f)) {
        // The stakes' inner faces are 1.18 from the middle, just outside the bottom row's 1.12.
        for (const float x : {-3.f, -1.f, 1.f, 3.f})
            flank.draw(Metal, Oxide).box({x, Deck + 0.7f, 0}, {0.12f, 1.8f, 0.14f});
    }
}

void carriage(const Site& site)
{
    constexpr Vec3 Size{13, 2.4f, 2.7f};
    underframe(site, Size.x);
    const Site body = site.at({0, Deck, 0});
    body.solid(Metal, Cream).box({0, Size.y / 2, 0}, Size);
    body.draw(Metal, Oxide).box({0, 0.5f, 0}, {Size.x + 0.06f, 1.04f, Size.z + 0.06f});
    body.draw(Metal, Black).box({0, 1.05f, 0}, {Size.x + 0.5f, 2, 1});
    snowyArchedRoof(body.at({0, Size.y, 0}), Size.x, Size.z);
    for (const Site& flank : flanks(body, Size.z / 2)) {
        // Seven windows, from -5.25 to 5.25, evenly about the middle.
        for (float x = -5.25f; x < 6; x += 1.75f)
            litWindow(flank.at({x, 1.6f, 0}), {1.15f, 0.85f});
        flank.lamp({0, 1, -1.6f}, rgb(0xff9424), 0.8f, 8);
    }
}

} // namespace kf::bake::depot
