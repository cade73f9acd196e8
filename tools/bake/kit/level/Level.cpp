/*
 * Turns what a recipe has built through Site into the files of one map. Scenery gathers in plain
 * meshes, while moving and distant things hang on nodes of the model. `bake` flattens both into
 * one list of faces, which serves first the search for points and then the light. What the light
 * leaves of the scenery goes into the model in chunks. Each stage feeds the next, so their order
 * matters.
 */
#include "bake/kit/level/Level.h"

#include "bake/kit/materials/Texture.h"
#include "engine/navmesh/NavMeshBuilder.h"

#include <fmt/core.h>

#include <numeric>

namespace kf::bake {

namespace {

// The constructor sets this slot aside, so the pictures of finishes start at index 1.
constexpr int LightmapImage = 0;
constexpr int ChunksEachWay = 3;

// Answers two questions that can differ for one face: whether scenery gets a lightmap, and whether
// a face blocks light. An opaque thing on a node blocks light but takes none.
bool takesBakedLight(const MaterialData& look)
{
    return look.blending == Blending::Opaque && !look.unlit;
}

bool isSliver(const Face& face)
{
    // Held against the length of the cross product, which is twice the area of the triangle.
    constexpr float SmallestArea = 1e-5f;
    const auto& [a, b, c] = face.corners;
    return glm::length(glm::cross(b.position - a.position, c.position - a.position)) < SmallestArea;
}

// Skips alpha and scales bytes to the range 0 to 1. Two pixels with reds of 255 and 0 give 255 /
// (255 * 2) = 0.5. The picture must have at least one pixel.
Vec3 meanColor(const Image& picture)
{
    Vec3 sum{0};
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4)
        sum += Vec3(picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]);
    return sum / (255.f * float(picture.width * picture.height));
}

// Takes vertices as stored and ignores the indices, so every three in a row must form a triangle.
std::vector<Vec3> cornersOf(const MeshData& colliders, bool withBarriers)
{
    std::vector<Vec3> corners;
    for (const Surface& surface : colliders.surfaces) {
        for (const Vertex& vertex : surface.vertices) {
            if (withBarriers || surface.material != int(Footing::Barrier))
                corners.push_back(vertex.position);
        }
    }
    return corners;
}

Bytes navigationOver(const MeshData& colliders)
{
    // Barriers count here, though not in `survey`: they bear on walking but not on sight.
    const std::vector<Vec3> corners = cornersOf(colliders, true);
    std::vector<std::uint32_t> indices(corners.size());
    std::iota(indices.begin(), indices.end(), 0);
    return buildNavMesh(corners, indices);
}

// Climbs to the root, where a parent below 0 ends the recursion. The parent's pose stands on the
// left, so that the child's own pose is applied first.
Pose worldPose(const ModelData& model, int node)
{
    return node < 0 ? Pose() : worldPose(model, model.nodes[node].parent) * model.nodes[node].pose;
}

} // namespace

Level::Level(int number, const Atmosphere& atmosphere) : number(number)
{
    model.data.atmosphere = atmosphere;
    // The light baker uses this both as a ray and in a dot product that must give a cosine, so its
    // length has to be 1.
    model.data.atmosphere->towardSun = normalized(atmosphere.towardSun);
    model.data.images.resize(LightmapImage + 1);
}

void Level::bake(const Output& output, const Plan& plan, const Viewpoint& postcard)
{
    // Comes before the navigation mesh, which is built from the colliders alone.
    addSolidsToColliders();
    const Bytes navigation = navigationOver(colliders);
    std::vector<Face> faces = gatherFaces();
    // A plan that does not fit throws here, before any light is traced or any file is written.
    survey(navigation, plan, faces).addPoints(model, number);
    model.data.images[LightmapImage] = bakeLightmap(faces, *model.data.atmosphere, gatherLamps());
    // Has to follow the lightmap, which gives the faces their places in the picture and removes
    // the buried ones.
    addChunks(faces);
    addColliderNodes();
    model.node("Postcard", -1, {postcard.eye, postcard.rotation});

    const ModelData finished = model.finish();
    save(output, fmt::format("maps/map{}", number), finished);
    output.write(fmt::format("navigation/map{}.nav", number), navigation);
    output.write(fmt::format("sprites/map{}.png", number), photograph(PosedModel(finished), postcard).encodePng());
}

Material Level::material(Finish finish, bool isScenery)
{
    FinishRecipe recipe = recipeOf(finish);
    recipe.look.lightmap = isScenery && takesBakedLight(recipe.look) ? LightmapImage : -1;
    // Relies on `finishes[i]` naming material i, so both lists must grow together. One finish can
    // have two materials, one with the lightmap and one without.
    for (std::size_t index = 0; index < finishes.size(); ++index) {
        if (finishes[index] == finish && model.data.materials[index].lightmap == recipe.look.lightmap)
            return {int(index), recipe.tile};
    }
    if (recipe.picture) {
        // The size before the push is the index that the new picture will get. A finish that
        // already has a picture shares it between its two materials.
        if (pictures.try_emplace(finish, int(model.data.images.size())).second)
            model.data.images.push_back(recipe.picture());
        recipe.look.texture = pictures[finish];
    }
    finishes.push_back(finish);
    return {model.material(recipe.look).index, recipe.tile};
}

// The solids already lie in the world, and a fresh site has a plain pose, so they are copied
// without being moved.
void Level::addSolidsToColliders()
{
    for (const Surface& surface : solids.surfaces)
        site().collider(recipeOf(finishes[surface.material]).footing).add({surface.vertices});
}

// Runs after `gatherFaces`, which reads the whole model and would otherwise take these shapes for
// visible faces.
void Level::addColliderNodes()
{
    for (const Surface& surface : colliders.surfaces) {
        const char* footing = FootingNames[surface.material];
        const int node = model.nodeAt(fmt::format("Colliders/{}", footing));
        model.data.nodes[node].notes = {{"hidden", "yes"}, {"collider", footing}};
        Shape bare;
        for (const Vertex& vertex : surface.vertices)
            bare.vertices.push_back({vertex.position});
        model.brush(node).with({material(Finish::Glow, false).index}).add(bare);
    }
}

std::vector<Face> Level::gatherFaces() const
{
    std::vector<Face> faces;
    const auto addMesh = [&](const MeshData& mesh, const Pose& pose, bool isScenery) {
        for (const Surface& surface : mesh.surfaces) {
            const MaterialData& look = model.data.materials[surface.material];
            const Vec3 paint = look.texture < 0 ? Vec3(1) : meanColor(model.data.images[look.texture]);
            for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
                Face face{.material = surface.material,
                          .isScenery = isScenery,
                          .takesLight = look.lightmap >= 0,
                          .blocksLight = takesBakedLight(look),
                          .twoSided = look.twoSided};
                for (int corner = 0; corner < 3; ++corner) {
                    face.corners[corner] = surface.vertices[surface.indices[i + corner]];
                    face.corners[corner].position = pose.point(face.corners[corner].position);
                }
                // One colour stands for the whole triangle: the mean of its picture, tinted by its
                // first corner.
                face.color = paint * Vec3(fromBytes(face.corners[0].color));
                // A triangle without area has no direction to face. Dropped here, it is missing
                // from the finished scenery too.
                if (!isSliver(face))
                    faces.push_back(face);
            }
        }
    };
    addMesh(solids, {}, true);
    addMesh(decoration, {}, true);
    // Parts on nodes are already in the model. They join the list to block light and sight, and
    // `addChunks` passes them over.
    const ModelData parts = model.finish();
    for (int node = 0; node < int(parts.nodes.size()); ++node) {
        if (parts.nodes[node].mesh >= 0)
            addMesh(parts.meshes[parts.nodes[node].mesh], worldPose(parts, node), false);
    }
    return faces;
}

std::vector<Lamp> Level::gatherLamps() const
{
    std::vector<Lamp> lamps;
    for (int node = 0; node < int(model.data.nodes.size()); ++node) {
        // Only the position comes from the pose. The range stays as given, even in a scaled site.
        if (const auto& lamp = model.data.nodes[node].lamp)
            lamps.push_back({*lamp, worldPose(model.data, node).position});
    }
    return lamps;
}

Survey Level::survey(const Bytes& navigation, const Plan& plan, const std::vector<Face>& faces) const
{
    std::vector<Vec3> obstacles = cornersOf(colliders, false);
    for (const Face& face : faces) {
        for (const Vertex& corner : face.corners) {
            if (face.blocksLight)
                obstacles.push_back(corner.position);
        }
    }
    return Survey(plan, reachableGround(navigation, plan.crystal), obstacles);
}

void Level::addChunks(const std::vector<Face>& faces)
{
    Bounds bounds;
    // Colliders set the grid, so scenery that reaches past them falls outside it and needs the
    // clamp below.
    for (const Vec3& corner : cornersOf(colliders, false))
        bounds.add(corner);
    for (const Face& face : faces) {
        if (!face.isScenery)
            continue;
        const auto& [a, b, c] = face.corners;
        const Vec3 share = ((a.position + b.position + c.position) / 3.f - bounds.low) / bounds.size();
        // Shares of -0.2, 0.5 and 1 become cells 0, 1 and 2. A triangle goes whole to the cell of
        // its middle, so neighbouring chunks may overlap a little.
        const Vec3 cell = glm::clamp(share * float(ChunksEachWay), 0.f, ChunksEachWay - 1.f);
        const int node = model.nodeAt(fmt::format("Scenery/Chunk{}{}", int(cell.x), int(cell.z)));
        model.brush(node).with({face.material}).add({{a, b, c}});
    }
}

} // namespace kf::bake
