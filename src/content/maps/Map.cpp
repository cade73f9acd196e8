/*
 * Turns a map's model into a playable place, guided by the notes on its nodes. `addScenery` makes
 * what is seen and is enough for the menu; `buildMap` then goes over the same nodes again to add
 * colliders, zones, spawn points and the navigation mesh. This second pass must come later,
 * because it replaces the world layer on barriers and decks.
 */
#include "content/maps/Map.h"

#include "content/effects/Effects.h"
#include "content/maps/MapMotion.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/player/decoration/Murk.h"
#include "game/player/movement/Ladder.h"
#include "game/player/movement/WaterZone.h"

#include <fmt/core.h>

namespace kf::content {

namespace {

using Model = std::shared_ptr<const ModelData>;

constexpr int MenuMap = 2;
constexpr float MenuFieldOfView = 52;

Model mapModel(int number)
{
    return loadModel(fmt::format("maps/map{}", number));
}

// A missing note and an empty one look the same to callers. The view points into the node, so the
// model has to outlive it.
std::string_view noteOf(const NodeData& node, std::string_view key)
{
    const auto found = node.notes.find(key);
    return found == node.notes.end() ? std::string_view() : found->second;
}

/// All that is seen. Returns the objects in the order of the model's nodes.
std::vector<Ref<Object>> addScenery(Object& parent, const Model& model)
{
    parent.add<Environment>().atmosphere = model->atmosphere.value_or(Atmosphere());
    std::vector<Ref<Object>> objects = addModel(parent, model);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        objects[i]->layer = Layers::World;
        addMotion(*objects[i], noteOf(model->nodes[i], "motion"));
        if (noteOf(model->nodes[i], "effect") == "flame")
            addTorchFlame(*objects[i]);
    }
    return objects;
}

// The footing "Barrier" selects a layer, while any other word becomes the object's tag.
void addCollider(Object& object, std::shared_ptr<const MeshData> mesh, std::string_view footing)
{
    auto& collider = object.add<MeshCollider>();
    collider.mesh = std::move(mesh);
    collider.isStatic = true;
    if (footing == "Barrier")
        object.layer = Layers::Barrier;
    else
        object.setTag(footing);
}

/// A zone is a box as large as its node's scale.
void addZone(Object& object, std::string_view kind)
{
    auto& box = object.add<BoxCollider>();
    // The scale moves into the box and is then reset, or it would count twice: a node scaled to 4
    // would get a box 16 wide.
    box.size = object.localScale();
    object.setLocalScale(Vec3(1));
    // A deck stays solid and is not marked static, since it is there to be moved. The other zones
    // are triggers that one can enter.
    if (kind == "deck") {
        object.layer = Layers::MovingPlatform;
        object.setTag(Tags::Wood);
        return;
    }
    box.isTrigger = box.isStatic = true;
    // Whatever is neither a deck nor a ladder becomes water.
    if (kind == "ladder") {
        object.add<Ladder>();
    } else {
        object.add<WaterZone>();
        object.add<Murk>();
    }
}

} // namespace

void buildMap(Object& parent, int number)
{
    const Model model = mapModel(number);
    const std::vector<Ref<Object>> objects = addScenery(parent, model);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const NodeData& node = model->nodes[i];
        // A negative mesh index means a node without a mesh. The pointer passed on shares
        // ownership of the whole model, which keeps the mesh alive as long as the collider.
        if (const std::string_view footing = noteOf(node, "collider"); !footing.empty() && node.mesh >= 0)
            addCollider(*objects[i], {model, &model->meshes[node.mesh]}, footing);
        if (const std::string_view zone = noteOf(node, "zone"); !zone.empty())
            addZone(*objects[i], zone);
    }
    // The model names these nodes like the tags. Both must exist, as the result of `find` is used
    // unchecked.
    for (const std::string_view points : {Tags::PlayerPosition, Tags::GenerateGangstersPoints})
        parent.find(points)->setTag(points);
    parent.add<NavMeshSurface>(fmt::format("navigation/map{}.nav", number));
}

void preloadMap(int number)
{
    mapModel(number);
}

void buildMenuBackdrop(Object& parent)
{
    addScenery(parent, mapModel(MenuMap));
    // The camera takes its view from the "Postcard" node, so the menu's picture is framed in the
    // model.
    parent.find("Postcard")->addChild("MainCamera").add<Camera>().fieldOfView = MenuFieldOfView;
}

} // namespace kf::content
