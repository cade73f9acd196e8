/*
 * Turns loaded model data into objects that draw it. `addModel` first builds an object for each
 * node, then goes over them again to add lamps, renderers and skins. Meshes and textures are
 * pointers into the model that share its ownership, so the model lives as long as one of them
 * does.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Files.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace kf {

namespace {

using Model = std::shared_ptr<const ModelData>;

std::shared_ptr<Texture> textureOf(const Model& model, int image)
{
    if (image < 0)
        return nullptr;
    // Shares the model's ownership but points at the one image, so no pixels are copied.
    return std::make_shared<Texture>(std::shared_ptr<const Image>(model, &model->images[image]));
}

Skin skinOf(const Model& model, const NodeData& node, const std::vector<Ref<Object>>& objects)
{
    const SkinData& data = model->skins[node.skin];
    if (data.joints.size() > Skin::maxJoints)
        throw AssetError(node.name, "has too many joints");
    Skin skin;
    // Joints are indices of nodes, and `objects` has the same order.
    for (std::size_t i = 0; i < data.joints.size(); ++i)
        skin.joints.push_back({objects[data.joints[i]], data.inverseBind[i]});
    return skin;
}

MeshRenderer& addRenderer(Object& object, const Model& model, const MeshData& mesh)
{
    auto& renderer = object.add<MeshRenderer>();
    // Must come before the materials are filled in, since it makes room for them.
    renderer.setMesh({model, &mesh});
    std::ranges::transform(mesh.surfaces, renderer.materials.begin(),
                           [&](const Surface& surface) { return materialOf(model, surface.material); });
    // One surface with a lightmap makes the whole renderer static.
    renderer.isStatic = std::ranges::any_of(renderer.materials, [](const Material& m) { return bool(m.lightmap); });
    return renderer;
}

void addLamp(Object& object, const LampData& lamp)
{
    auto& light = object.add<PointLight>();
    light.color = lamp.color;
    light.intensity = lamp.intensity;
    light.range = lamp.range;
    light.baked = true;
}

} // namespace

Material materialOf(const Model& model, int index)
{
    if (index < 0 || index >= std::ssize(model->materials))
        return {};
    const MaterialData& data = model->materials[index];
    return {.color = data.color,
            .texture = textureOf(model, data.texture),
            .blending = data.blending,
            .gloss = data.gloss,
            .unlit = data.unlit,
            .twoSided = data.twoSided,
            .lightmap = textureOf(model, data.lightmap)};
}

void MeshRenderer::setMesh(std::shared_ptr<const MeshData> mesh)
{
    shape = std::move(mesh);
    // Materials of surfaces that remain keep their settings; a null mesh drops them all.
    materials.resize(shape ? shape->surfaces.size() : 0);
}

std::shared_ptr<const MeshData> quadMesh()
{
    static const auto quad = [] {
        Surface surface{.indices = {0, 1, 2, 0, 2, 3}};
        // The picture's top left, uv (0, 0), lands at (-0.5, 0.5), because uv counts downwards and
        // y upwards.
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
            surface.vertices.push_back({.position = {uv.x - 0.5f, 0.5f - uv.y, 0}, .normal = -Axis::forward, .uv = uv});
        return std::make_shared<const MeshData>(MeshData{{surface}});
    }();
    return quad;
}

std::vector<Ref<Object>> addModel(Object& parent, const Model& model)
{
    std::vector<Ref<Object>> objects;
    for (const NodeData& node : model->nodes) {
        // A parent must come before its children in the model's nodes, as its object is looked up
        // here.
        Object& object = (node.parent < 0 ? parent : *objects[node.parent]).addChild(node.name);
        object.setLocalPose(node.pose);
        objects.push_back(object);
    }
    // A second pass, because a skin may name joints that come after its own node.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const NodeData& node = model->nodes[i];
        if (node.lamp)
            addLamp(*objects[i], *node.lamp);
        // A hidden node still has its object and its lamp.
        if (node.mesh < 0 || node.notes.contains("hidden"))
            continue;
        MeshRenderer& renderer = addRenderer(*objects[i], model, model->meshes[node.mesh]);
        if (node.skin >= 0)
            renderer.skin = skinOf(model, node, objects);
    }
    return objects;
}

} // namespace kf
