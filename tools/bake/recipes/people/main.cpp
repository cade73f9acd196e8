/*
 * Bakes the cast into models and the gangster outfits into textures. A model is put together in a
 * fixed order: the skeleton and its skinned body, the guns in the right hand, the clips that also
 * move the guns' parts, and finally the character's size. The characters run in parallel, then the
 * outfits, with each job building its own result from a list that is only read.
 */
#include "Cast.h"

#include <algorithm>
#include <numeric>

namespace kf::bake {
namespace {

Figure figureOf(const Look& look)
{
    std::vector<Loft> lofts = bodyOf(look);
    std::ranges::move(gearOf(look), std::back_inserter(lofts));
    return makeFigure(lofts);
}

void addBody(ModelBuilder& model, const Look& look)
{
    // This replaces the whole node list, so it must come before any node is added. The joints are
    // then nodes 0 to JointCount - 1, which is why a plain count is enough to bind the skin.
    model.data.nodes = skeleton(look.build.shoulders);
    std::vector<int> joints(JointCount);
    std::iota(joints.begin(), joints.end(), 0);
    model.data.skins.push_back(bindSkin(model.data.nodes, joints));

    Figure figure = figureOf(look);
    figure.surface.material = model.material({.name = "Outfit"}, std::move(figure.picture)).index;
    const int body = model.node("Body");
    model.data.nodes[body].skin = 0;
    model.mesh(body).surfaces.push_back(std::move(figure.surface));
}

/// Returns the nodes of the guns' moving parts.
std::vector<int> addGuns(ModelBuilder& model, const std::vector<Gun>& guns)
{
    if (guns.empty())
        return {};
    const int holder = model.node("Gun", RightHand, gunInHand());
    const Material finish = model.material({.name = "Gun", .gloss = 0.3f});
    std::vector<int> parts;
    for (const Gun gun : guns)
        parts.push_back(addGun(model, gun, holder, finish));
    return parts;
}

ModelData modelOf(const Character& character)
{
    ModelBuilder model;
    addBody(model, character.look);
    // The returned parts are indices into the node list, so the guns must be in place before the
    // acts are performed and the clips sampled.
    const std::vector<int> gunParts = addGuns(model, character.guns);
    std::vector<Motion> motions;
    for (const Act& act : character.acts)
        motions.push_back(perform(act, gunParts));
    model.data.clips = sampleClips(model.data.nodes, motions);
    // Last, because the skin and the clips are made at the size of an ordinary man.
    model.data.nodes[Root].pose.scale = Vec3{character.look.build.size};
    return model.finish();
}

void bakePeople(const Output& output)
{
    // The names become file names, so two characters must not share one, or their jobs would write
    // to the same path.
    const std::vector<Character> characters = cast();
    inParallel(characters.size(),
               [&](std::size_t i) { save(output, "people/" + characters[i].name, modelOf(characters[i])); });
    const std::vector<Outfit> outfits = gangsterOutfits();
    inParallel(outfits.size(), [&](std::size_t i) {
        output.write("textures/" + outfits[i].name + ".png", figureOf(outfits[i].look).picture.encodePng());
    });
}

} // namespace
} // namespace kf::bake

int main(int argc, char** argv)
{
    return kf::bake::run(argc, argv, kf::bake::bakePeople);
}
