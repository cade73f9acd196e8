/*
 * Models three guns from flat slabs, rods and boxes, and hangs each below a holder node. addGun
 * looks up a Design by Gun, makes nodes for the gun, its moving part and its muzzle, then lets the
 * design's draw function fill the first two through separate brushes. Both brushes use the same
 * measures, with +z forward and +y up, so the part's shapes are written where they sit on the gun.
 */
#include "Guns.h"

namespace kf::bake {
namespace {

constexpr Color Blued = rgb(0x3c4149), Black = rgb(0x25272c), Bright = rgb(0x7b828c);
constexpr Color Wood = rgb(0xa85a24), Walnut = rgb(0x74401f), Tan = rgb(0xb39a68);

/// A part cut from a sheet: `outline` is (forward, up).
void slab(const Brush& gun, Color color, float width, const Outline& outline)
{
    // The quarter turn lays the outline's first axis along +z and leaves `width` across the gun.
    // The outlines in use run clockwise when forward is to the right, an order to keep for new
    // ones.
    gun.at({}, {0, -90, 0}).tinted(color).extrude(outline, width);
}

void pipe(const Brush& gun, Color color, float height, float from, float to, float radius)
{
    gun.tinted(color).rod({0, height, from}, {0, height, to}, radius, 6);
}

// Shared by the three guns at fixed coordinates, so a receiver must reach down to about -0.03 just
// behind the origin to cover the grip's top edge.
void pistolGrip(const Brush& gun, Color color)
{
    slab(gun, color, 0.032f, {{-0.06f, -0.03f}, {-0.012f, -0.03f}, {-0.04f, -0.14f}, {-0.088f, -0.13f}});
    // The strip starts inside the grip, whose front edge is near z = -0.022 at this height, so no
    // gap shows.
    gun.tinted(Black).span({-0.005f, -0.072f, -0.03f}, {0.005f, -0.065f, 0.06f});
}

void ak47(const Brush& gun, const Brush& magazine)
{
    slab(gun, Blued, 0.044f,
         {{-0.08f, -0.038f}, {-0.08f, 0.005f}, {-0.055f, 0.028f}, {0.19f, 0.028f}, {0.19f, -0.03f}});
    slab(gun, Wood, 0.038f,
         {{-0.08f, 0.005f}, {-0.08f, -0.036f}, {-0.28f, -0.115f}, {-0.28f, -0.01f}, {-0.15f, -0.002f}});
    slab(gun, Wood, 0.048f, {{0.19f, 0.012f}, {0.36f, 0.012f}, {0.36f, -0.022f}, {0.22f, -0.036f}, {0.19f, -0.036f}});
    pistolGrip(gun, Walnut);
    pipe(gun, Wood, 0.026f, 0.23f, 0.35f, 0.018f);
    pipe(gun, Blued, 0.026f, 0.35f, 0.46f, 0.01f);
    pipe(gun, Black, 0, 0.36f, 0.6f, 0.011f);
    slab(gun, Blued, 0.014f, {{0.535f, 0}, {0.55f, 0.058f}, {0.562f, 0.058f}, {0.57f, 0}});
    slab(gun, Black, 0.026f, {{0.15f, 0.028f}, {0.155f, 0.048f}, {0.23f, 0.038f}, {0.23f, 0.01f}});
    gun.tinted(Bright).span({0.02f, 0.002f, 0.05f}, {0.027f, 0.018f, 0.14f});
    // The top edge at -0.03 lies a few millimetres inside the receiver, and the magazine is
    // narrower, 0.028 against 0.044, so the joint stays hidden.
    slab(magazine, Black, 0.028f,
         {{0.06f, -0.03f}, {0.13f, -0.03f}, {0.148f, -0.11f}, {0.205f, -0.19f}, {0.15f, -0.235f}, {0.082f, -0.135f}});
}

void m4(const Brush& gun, const Brush& magazine)
{
    slab(gun, Blued, 0.042f,
         {{-0.08f, -0.03f},
          {-0.07f, 0.026f},
          {0.16f, 0.026f},
          {0.16f, -0.025f},
          {0.135f, -0.07f},
          {0.06f, -0.075f},
          {0.055f, -0.036f}});
    slab(gun, Tan, 0.04f,
         {{-0.14f, 0.022f}, {-0.14f, -0.025f}, {-0.22f, -0.04f}, {-0.275f, -0.105f}, {-0.275f, 0.022f}});
    pipe(gun, Black, 0.002f, -0.14f, -0.07f, 0.016f);
    pistolGrip(gun, Tan);
    pipe(gun, Tan, 0, 0.16f, 0.37f, 0.03f);
    pipe(gun, Black, 0, 0.37f, 0.52f, 0.01f);
    pipe(gun, Blued, 0, 0.51f, 0.56f, 0.015f);
    slab(gun, Black, 0.014f, {{0.375f, 0}, {0.412f, 0.07f}, {0.424f, 0.07f}, {0.428f, 0}});
    gun.tinted(Black).span({-0.011f, 0.02f, -0.05f}, {0.011f, 0.037f, 0.36f});
    pipe(gun, Black, 0.058f, 0.02f, 0.12f, 0.022f);
    slab(magazine, Bright, 0.026f,
         {{0.066f, -0.06f}, {0.128f, -0.06f}, {0.134f, -0.13f}, {0.15f, -0.19f}, {0.09f, -0.205f}, {0.072f, -0.14f}});
}

void shotGun(const Brush& gun, const Brush& pump)
{
    slab(gun, Bright, 0.042f, {{-0.07f, -0.04f}, {-0.07f, 0}, {-0.03f, 0.02f}, {0.15f, 0.02f}, {0.15f, -0.044f}});
    slab(gun, Walnut, 0.04f,
         {{-0.07f, 0}, {-0.07f, -0.04f}, {-0.14f, -0.06f}, {-0.27f, -0.125f}, {-0.27f, -0.01f}, {-0.14f, -0.012f}});
    gun.tinted(Black).span({-0.022f, -0.128f, -0.288f}, {0.022f, -0.008f, -0.27f});
    pistolGrip(gun, Walnut);
    pipe(gun, Blued, 0.003f, 0.15f, 0.6f, 0.015f);
    pipe(gun, Black, -0.028f, 0.15f, 0.53f, 0.014f);
    gun.tinted(Bright).span({-0.016f, -0.04f, 0.49f}, {0.016f, 0.026f, 0.508f});
    gun.tinted(rgb(0xc8281e)).span({-0.034f, -0.032f, 0.01f}, {-0.02f, 0.012f, 0.1f});
    // The pump encloses the tube below the barrel. It can slide back 0.085, from 0.235 to the
    // receiver's front at 0.15.
    pipe(pump, Wood, -0.026f, 0.235f, 0.39f, 0.028f);
}

struct Design {
    std::string name, part;
    void (*draw)(const Brush& gun, const Brush& part);
    float muzzle;
};

} // namespace

int addGun(ModelBuilder& model, Gun gun, int holder, Material finish)
{
    // Each muzzle distance repeats the front end of that gun's foremost pipe, such as 0.56 for the
    // M4, and has to change with it.
    static const std::map<Gun, Design> designs{{Gun::AK47, {"AK47", "Magazine", ak47, 0.6f}},
                                               {Gun::M4, {"M4", "Magazine", m4, 0.56f}},
                                               {Gun::ShotGun, {"ShotGun", "Pump", shotGun, 0.6f}}};
    // A Gun without an entry here makes at() throw std::out_of_range.
    const Design& design = designs.at(gun);
    // The part is a child of the gun, so it follows the gun and can still be moved alone. Names
    // are joined, as in "ShotGunPump".
    const int node = model.node(design.name, holder), part = model.node(design.name + design.part, node);
    model.node(design.name + "Muzzle", node, {{0, 0, design.muzzle}});
    design.draw(model.brush(node).with(finish), model.brush(part).with(finish));
    return part;
}

} // namespace kf::bake
