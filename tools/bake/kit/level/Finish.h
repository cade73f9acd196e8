#pragma once

#include "engine/assets/ModelData.h"

namespace kf::bake {

/// What the things of a map are made of. A map holds only those that it uses; each costs draw calls.
enum class Finish {
    Concrete,
    Plaster,
    Slabs,
    Bricks,
    Masonry,
    Cobbles,
    Rock,
    Dirt,
    Drifts,
    Planks,
    Metal,
    Corrugated,
    RoofTiles,
    Canvas,
    /// These three show one whole picture on each face.
    Crate,
    Window,
    BarredWindow,
    ChainLink,
    /// Deep and opaque.
    Sea,
    /// Shallow and see-through.
    Water,
    /// Shines in its tint, whatever the light.
    Glow,
    /// A soft round shine that is added to what lies behind it.
    Halo,
    /// A see-through blot; tint it dark.
    Stain,
};

/// How a floor sounds underfoot. A barrier is invisible and stops neither sight nor shots.
enum class Footing { Dirt, Wood, Metal, Water, Barrier };
inline constexpr std::array FootingNames{"Dirt", "Wood", "Metal", "Water", "Barrier"};

struct FinishRecipe {
    MaterialData look;
    Image (*picture)() = nullptr;
    float tile = 0;
    Footing footing = Footing::Dirt;
};

FinishRecipe recipeOf(Finish finish);

} // namespace kf::bake
