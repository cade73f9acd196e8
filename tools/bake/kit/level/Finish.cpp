/*
 * Looks up how each finish is made: its material, the function that paints its texture, a number
 * and a footing.
 */
#include "bake/kit/level/Finish.h"

#include "bake/kit/materials/Textures.h"

namespace kf::bake {

FinishRecipe recipeOf(Finish finish)
{
    using namespace Textures;
    using enum Finish;
    // Built once, on the first call, which the language makes safe across threads. Capitalised
    // names are finishes and lower-case ones are painters from Textures; Sea and Water share one
    // painter, and Glow has none. Values left out of a row take the defaults of FinishRecipe.
    static const std::map<Finish, FinishRecipe> recipes{
        {Concrete, {{"Concrete"}, concrete, 4}},
        {Plaster, {{"Plaster"}, plaster, 4}},
        {Slabs, {{"Slabs"}, slabs, 5}},
        {Bricks, {{"Bricks"}, bricks, 2.4f}},
        {Masonry, {{"Masonry"}, masonry, 4}},
        {Cobbles, {{"Cobbles"}, cobbles, 3}},
        {Rock, {{"Rock"}, rock, 8}},
        {Dirt, {{"Dirt"}, dirt, 5}},
        {Drifts, {{"Drifts"}, drifts, 6}},
        {Planks, {{"Planks"}, planks, 2, Footing::Wood}},
        {Metal, {{"Metal"}, paintedMetal, 2, Footing::Metal}},
        {Corrugated, {{"Corrugated"}, corrugated, 2.4f, Footing::Metal}},
        {RoofTiles, {{"RoofTiles"}, roofTiles, 2}},
        {Canvas, {{"Canvas"}, canvas, 1}},
        {Crate, {{"Crate"}, crate, 0, Footing::Wood}},
        {Window, {{"Window"}, window}},
        {BarredWindow, {{"BarredWindow"}, barredWindow}},
        {ChainLink, {{.name = "ChainLink", .blending = Blending::Alpha, .twoSided = true}, chainLink, 1}},
        {Sea, {{.name = "Sea", .gloss = 0.35f, .twoSided = true}, water, 14}},
        {Water, {{.name = "Water", .blending = Blending::Alpha, .unlit = true, .twoSided = true}, water, 5}},
        {Glow, {{.name = "Glow", .unlit = true}}},
        {Halo, {{.name = "Halo", .blending = Blending::Additive, .unlit = true, .twoSided = true}, halo}},
        {Stain, {{.name = "Stain", .blending = Blending::Alpha, .unlit = true}, stain}},
    };
    // Throws std::out_of_range for a finish without a row, so a new finish needs one before it is
    // used.
    return recipes.at(finish);
}

} // namespace kf::bake
