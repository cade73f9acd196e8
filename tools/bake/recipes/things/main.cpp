/*
 * Models six small objects from simple solids and saves each as its own model. Each drawing
 * function gets a builder and a node, takes brushes for the materials it needs, and adds shapes
 * through them. Placing or tinting a brush yields another brush and leaves the first as it was, so
 * parts can branch off a shared base pose. `bakeThings` pairs the names with the functions and
 * runs them one by one.
 */
#include "bake/kit/materials/Texture.h"
#include "bake/kit/materials/Textures.h"
#include "bake/kit/shapes/ModelBuilder.h"

namespace kf::bake {
namespace {

constexpr Color Steel = rgb(0xaab1ba), Iron = rgb(0x4a505a), Rubber = rgb(0x25272c), Brass = rgb(0xe6b545);
constexpr Color Amber = rgb(0xffb020), SignalRed = rgb(0xe5302c), Ivory = rgb(0xfffdf6);

// The three brush helpers differ only in material. Brushes made for the same node draw into the
// same part of the model, so a drawing can mix painted and glowing surfaces.
Brush smooth(ModelBuilder& model, int node, float gloss)
{
    return model.brush(node).with(model.material({.name = "Smooth", .gloss = gloss}));
}

Brush painted(ModelBuilder& model, int node, float tile)
{
    return model.brush(node).with(model.material({.name = "Paint", .gloss = 0.25f}, Textures::paintedMetal(), tile));
}

Brush glowing(ModelBuilder& model, int node, Color color)
{
    return model.brush(node).with(model.material({.name = "Glow", .unlit = true}), color);
}

/// Calls `draw` with the brush turned to `count` even headings.
void around(const Brush& brush, int count, const std::function<void(const Brush&)>& draw)
{
    // With a count of 8 the headings are 0, 45 and so on to 315 degrees; 360 is left out because
    // it would repeat the first. A count of zero draws nothing.
    for (int i = 0; i < count; ++i)
        draw(brush.at({}, {0, 360.f * float(i) / float(count), 0}));
}

void grenade(ModelBuilder& model, int node)
{
    const Brush brush = smooth(model, node, 0.3f).at({0, -0.012f, 0});
    // The dark core shows through the gaps between the lighter blocks laid over it.
    brush.tinted(rgb(0x2c3820)).sphere({}, {0.029f, 0.041f, 0.029f}, 8);
    around(brush.tinted(rgb(0x5d7238)), 8, [](const Brush& side) {
        for (const float latitude : {-42.f, -14.f, 14.f, 42.f}) {
            // `out` is the ring's share of the full radius and `up` its height. At 42 degrees they
            // are 0.74 and 0.67, so the block sits at y 0.027 and z 0.021 and is 0.014 wide. Since
            // the width shrinks with the ring, the gaps between the eight columns stay in
            // proportion.
            const float out = std::cos(radians(latitude)), up = std::sin(radians(latitude));
            side.at({0, 0.04f * up, 0.028f * out}, {-0.8f * latitude, 0, 0}).box({}, {0.019f * out, 0.015f, 0.008f});
        }
    });
    brush.tinted(Amber).rod({0, 0.034f, 0}, {0, 0.043f, 0}, 0.015f);
    brush.tinted(Iron).rod({0, 0.043f, 0}, {0, 0.064f, 0}, 0.01f);
    // A bent strip that passes over the neck and down one side, at x 0.039, which clears the
    // body's radius of 0.029.
    brush.tinted(Steel).extrude({{-0.012f, 0.061f},
                                 {-0.012f, 0.067f},
                                 {0.018f, 0.067f},
                                 {0.039f, 0.025f},
                                 {0.039f, -0.02f},
                                 {0.036f, -0.02f},
                                 {0.035f, 0.024f},
                                 {0.015f, 0.061f}},
                                0.013f);
}

void shell(ModelBuilder& model, int node)
{
    // The profile below is drawn along y, from -0.0225 to 0.0225, and this turn lays it along z
    // with its middle at the origin.
    const Brush brush = smooth(model, node, 0.8f).at({}, {90, 0, 0});
    brush.tinted(Brass).lathe({{0.006f, -0.0225f},
                               {0.006f, -0.021f},
                               {0.0046f, -0.02f},
                               {0.006f, -0.018f},
                               {0.0056f, 0.011f},
                               {0.004f, 0.015f},
                               {0.004f, 0.0225f}},
                              6);
    // The dark disc ends at 0.0227, a hair beyond the mouth at 0.0225, so it stays in view as the
    // end of the cartridge.
    brush.tinted(Rubber).rod({0, 0.022f, 0}, {0, 0.0227f, 0}, 0.003f, 6);
}

void cross(const Brush& brush, float reach, float depth)
{
    // Half the width of an arm: a reach of 0.15 gives 0.054, so each arm is 0.108 wide. The twelve
    // corners then follow the outline in order, which the extrusion depends on.
    const float arm = reach * 0.36f;
    brush.extrude({{-arm, reach},
                   {arm, reach},
                   {arm, arm},
                   {reach, arm},
                   {reach, -arm},
                   {arm, -arm},
                   {arm, -reach},
                   {-arm, -reach},
                   {-arm, -arm},
                   {-reach, -arm},
                   {-reach, arm},
                   {-arm, arm}},
                  depth);
}

void medical(ModelBuilder& model, int node)
{
    // The raise of 0.22 matches the corner pieces, which reach 0.18 + 0.04 below the middle, so
    // the case stands on them at height 0 with its own underside 0.01 above the ground.
    const Brush shell = painted(model, node, 0.9f).at({0, 0.22f, 0}), trim = shell.tinted(Iron);
    const Brush sign = glowing(model, node, rgb(0x12b040)).at({0, 0.22f, 0});
    shell.tinted(Ivory).box({}, {0.58f, 0.42f, 0.3f}, 0.03f);
    // The plate is unlit too, so that the sign reads in any shadow.
    sign.tinted(Ivory).extrude(Shapes::roundedRectangle({0.42f, 0.35f}, 0.04f), 0.306f);
    // Depths grow from case to plate to cross, 0.3, 0.306 and 0.316, so each layer stands a little
    // in front of the one beneath and no faces coincide. As the cross goes right through the case,
    // one call makes the sign on both front and back.
    cross(sign, 0.15f, 0.316f);
    // A quarter turn points the depth along the width of the case: 0.592 against 0.58 leaves the
    // smaller cross 0.006 proud at either end.
    cross(sign.at({}, {0, 90, 0}), 0.1f, 0.592f);
    trim.box({}, {0.586f, 0.426f, 0.016f});
    trim.tinted(Rubber).tube({{-0.1f, 0.2f, 0},
                              {-0.09f, 0.27f, 0},
                              {-0.06f, 0.285f, 0},
                              {0.06f, 0.285f, 0},
                              {0.09f, 0.27f, 0},
                              {0.1f, 0.2f, 0}},
                             0.016f, 6);
    for (const float x : {-1.f, 1.f}) {
        trim.tinted(Steel).box({0.17f * x, 0.212f, 0}, {0.045f, 0.02f, 0.09f}, 0.005f);
        for (const float y : {-1.f, 1.f})
            shell.tinted(rgb(0x1f9c48)).box({0.26f * x, 0.18f * y, 0}, {0.08f, 0.08f, 0.316f}, 0.018f);
    }
}

/// Each facet has its own brightness and pales toward the point, as if lit from within.
Shape shard(float height, float radius, int seed)
{
    // Six sides that widen up to 72 % of the height and then close to a point. The height is a
    // divisor further down, so it must not be zero.
    Shape shape =
        Shapes::lathe({{radius * 0.55f, 0}, {radius * 0.9f, height * 0.35f}, {radius, height * 0.72f}, {0, height}}, 6);
    shape.shade(1);
    for (std::size_t i = 0; i < shape.vertices.size(); ++i) {
        Vertex& vertex = shape.vertices[i];
        // Part of the brightness comes from the direction the facet faces and part from a hash. `i
        // / 3` gives the three corners of a triangle the same hash, which relies on the vertices
        // lying in threes, and the seed varies the pattern from shard to shard.
        const float facet =
            0.22f * glm::dot(vertex.normal, Vec3{0.8f, 0.6f, -0.6f}) + 0.22f * Noise::hash(int(i / 3), 0, seed);
        // Height adds up to 0.75. Below 0.55 the colour goes from deep blue to cyan, above it from
        // cyan to near white, and both halves meet at the same cyan. At the point, a facet of 0.1
        // gives 0.85, two thirds of the way to white.
        const float glow = 0.75f * vertex.position.y / height + facet;
        vertex.color = toBytes(glow < 0.55f ? blend(rgb(0x1448b8), rgb(0x25d8f0), glow / 0.55f)
                                            : blend(rgb(0x25d8f0), rgb(0xeaffff), (glow - 0.55f) / 0.45f));
    }
    return shape;
}

void crystal(ModelBuilder& model, int node)
{
    const Brush metal = painted(model, node, 1.5f), light = glowing(model, node, Colors::white);
    metal.tinted(rgb(0x7c8694))
        .add(Shapes::lathe({{0.8f, 0}, {0.8f, 0.1f}, {0.72f, 0.16f}, {0.62f, 0.16f}, {0.56f, 0.38f}, {0.48f, 0.42f}}, 8)
                 .shade(1));
    // A glowing ring just outside the sloping base: at y 0.24 the metal has a radius of about
    // 0.598 and the ring 0.612, so it isn't swallowed.
    light.tinted(rgb(0x4df0ff)).lathe({{0.612f, 0.24f}, {0.598f, 0.29f}}, 8);
    around(metal, 4, [](const Brush& side) {
        side.tinted(Iron).extrude(
            {{0.86f, 0}, {0.86f, 0.18f}, {0.68f, 0.62f}, {0.5f, 0.82f}, {0.46f, 0.76f}, {0.54f, 0.55f}, {0.5f, 0}},
            0.16f, 0.02f);
        side.tinted(Amber).beam({0.84f, 0.23f, 0}, {0.71f, 0.55f, 0}, {0.09f, 0.03f});
    });
    // The foot starts at 0.38, below the rim of the base at 0.42, which hides where the crystal
    // begins.
    light.at({0, 0.38f, 0}, {3, 10, 0}).add(shard(1.82f, 0.29f, 0));
    for (int i = 1; i <= 7; ++i) {
        // Height drives the rest of the shard: a hash of 0.5 gives 0.85, a lean of about 22
        // degrees and a radius of about 0.12. Taller shards are thicker and stand straighter.
        const float height = 0.55f + 0.6f * Noise::hash(i, 1, 0);
        // The heading has to come first, so that the step of 0.2 and the lean act in the turned
        // frame and the shards spread outward. Seven steps of 51 degrees make 357, close to a full
        // circle.
        light.at({}, {0, 51.f * float(i), 0})
            .at({0, 0.36f, 0.2f}, {34 - 14 * height, 0, 0})
            .add(shard(height, 0.06f + 0.07f * height, i));
    }
}

/// A lure shaped like an egg, with a siren and a beacon. It is drawn upright and then laid along +z.
void decoy(ModelBuilder& model, int node)
{
    // Both brushes start from this pose, so everything below can use upright coordinates with y as
    // the long axis. A brush made without it would leave its parts standing.
    const Pose laid{.rotation = fromEuler({90, 0, 0})};
    const Brush body = painted(model, node, 0.8f).at(laid), light = glowing(model, node, rgb(0xff4a3a)).at(laid);
    body.tinted(Amber).lathe({{0.08f, -0.26f},
                              {0.16f, -0.21f},
                              {0.205f, -0.11f},
                              {0.205f, 0},
                              {0.17f, 0.11f},
                              {0.11f, 0.19f},
                              {0.07f, 0.215f}},
                             16);
    body.tinted(Iron)
        .lathe({{0.2f, -0.125f}, {0.218f, -0.11f}, {0.218f, -0.01f}, {0.2f, 0.01f}}, 16)
        .rod({0, 0.2f, 0}, {0, 0.235f, 0}, 0.082f, 12);
    // The glowing band has a radius of 0.222 against 0.218 for the iron one beneath, so it shows
    // as a thin line of light around it.
    light.sphere({0, 0.24f, 0}, {0.064f, 0.075f, 0.064f}, 10).lathe({{0.222f, -0.07f}, {0.222f, -0.05f}}, 16);
    // The headings turn within the laid pose, so the three horns and fins are spread around the
    // egg's own axis.
    around(body, 3, [](const Brush& side) {
        side.tinted(Steel).cone({0, 0.07f, 0.15f}, {0, 0.1f, 0.25f}, 0.025f, 0.062f, 10);
        side.tinted(Rubber).rod({0, 0.1f, 0.25f}, {0, 0.1006f, 0.252f}, 0.052f, 10);
        side.tinted(Iron).extrude({{0.1f, -0.23f}, {0.2f, -0.11f}, {0.27f, -0.2f}, {0.27f, -0.31f}, {0.23f, -0.31f}},
                                  0.025f);
    });
}

void timerDigits(const Brush& brush)
{
    // Each digit's lit bars, clockwise from the top and then the middle.
    constexpr std::array<std::string_view, 4> Digits{"abcdef", "abcdef", "abcdg", "abcdef"};
    // Indexed by letter from `a` to `g`, in steps of `Unit` from the middle of the digit. Nothing
    // checks the range, so the strings above must keep to those seven letters. As they stand they
    // show 0030.
    constexpr std::array<Vec2, 7> Bars{{{0, 2}, {1, 1}, {1, -1}, {0, -2}, {-1, -1}, {-1, 1}, {0, 0}}};
    constexpr float Unit = 0.012f;
    // Steps of 0.046 put the centres at -0.069, -0.023, 0.023 and 0.069, so the four digits are
    // centred on the brush.
    float x = -0.069f;
    for (const std::string_view digit : Digits) {
        for (const char name : digit) {
            const Vec2 bar = Bars[name - 'a'] * Unit;
            // Bars on the centre line lie flat and those at the sides stand upright. Zero times
            // the unit is still exactly zero, so the comparison holds.
            brush.box({x + bar.x, 0, bar.y}, bar.x == 0 ? Vec3{0.02f, 0.002f, 0.006f} : Vec3{0.006f, 0.002f, 0.02f});
        }
        x += 0.046f;
    }
}

void bomb(ModelBuilder& model, int node)
{
    const Brush brush = painted(model, node, 0.5f);
    // Each pair is the stick's z and its height. The lower four touch each other and the ground;
    // the upper three rest in the grooves, 0.045 times the root of 3, or 0.078, higher.
    for (const Vec2& stick : {Vec2{-0.135f, 0.045f},
                              {-0.045f, 0.045f},
                              {0.045f, 0.045f},
                              {0.135f, 0.045f},
                              {-0.09f, 0.123f},
                              {0, 0.123f},
                              {0.09f, 0.123f}})
        brush.tinted(SignalRed).rod({-0.27f, stick.y, stick.x}, {0.27f, stick.y, stick.x}, 0.045f, 10);
    // The quarter turn makes the outline run across the sticks. Its top at 0.172 just clears
    // theirs at 0.168.
    for (const float x : {-0.18f, 0.18f})
        brush.at({x, 0, 0}, {0, 90, 0})
            .tinted(Rubber)
            .extrude({{-0.165f, 0},
                      {-0.186f, 0.04f},
                      {-0.176f, 0.075f},
                      {-0.125f, 0.16f},
                      {-0.095f, 0.172f},
                      {0.095f, 0.172f},
                      {0.125f, 0.16f},
                      {0.176f, 0.075f},
                      {0.186f, 0.04f},
                      {0.165f, 0}},
                     0.05f);
    // The top of this box is at 0.22, the black display reaches 0.222 and the digits lie from
    // there to 0.224, so each layer covers the last without sharing a face.
    brush.tinted(Iron).box({0, 0.19f, 0}, {0.26f, 0.06f, 0.17f}, 0.01f);
    brush.tinted(Colors::black).box({0, 0.22f, 0.028f}, {0.21f, 0.004f, 0.078f});
    timerDigits(glowing(model, node, rgb(0xff3a2a)).at({0, 0.223f, 0.028f}));
    // `z` steps through -0.09, 0 and 0.09 along with the colours, giving each button a wire to
    // match. The wires end at height 0.123 and the same `z` values, which are the centres of the
    // upper three sticks.
    for (float z = -0.09f; const Color& color : {Amber, rgb(0x2f8cf0), rgb(0x4fd060)}) {
        brush.tinted(color).box({z * 0.7f, 0.222f, -0.048f}, {0.04f, 0.012f, 0.028f});
        brush.tinted(color).tube(
            {{0.12f, 0.2f, z / 2}, {0.2f, 0.24f, z * 0.7f}, {0.29f, 0.21f, z}, {0.315f, 0.15f, z}, {0.265f, 0.123f, z}},
            0.006f, 5);
        z += 0.09f;
    }
}

void bakeThings(const Output& output)
{
    // A new object needs one entry here; its name becomes both the name of the node and that of
    // the saved model.
    const std::map<std::string, void (*)(ModelBuilder&, int)> things{{"grenade", grenade}, {"shell", shell},
                                                                     {"medical", medical}, {"crystal", crystal},
                                                                     {"decoy", decoy},     {"bomb", bomb}};
    for (const auto& [name, draw] : things) {
        // A fresh builder for each object keeps its shapes and materials out of the next model.
        ModelBuilder model;
        draw(model, model.node(name));
        save(output, "things/" + name, model.finish());
    }
}

} // namespace
} // namespace kf::bake

int main(int argc, char** argv)
{
    return kf::bake::run(argc, argv, kf::bake::bakeThings);
}
