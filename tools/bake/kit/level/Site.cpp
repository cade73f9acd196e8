/*
 * Lets recipes place things in a level. A Site is a small value of a level, a node and a pose: the
 * methods that move or redirect it return changed copies, while all copies build into the same
 * Level. Things outside any node go to the level's shared meshes, others to their node.
 */
#include "bake/kit/level/Site.h"

#include "bake/kit/level/Level.h"
#include "bake/kit/materials/Texture.h"

namespace kf::bake {

Site Site::at(Vec3 position, Vec3 angles) const
{
    Site moved = *this;
    // The new pose is on the right, so it is read in this site's own frame.
    moved.pose = pose * Pose{position, fromEuler(angles)};
    return moved;
}

Site Site::scaled(float factor) const
{
    Site resized = *this;
    resized.pose.scale *= factor;
    return resized;
}

Site Site::distant() const
{
    Site far = *this;
    far.node = level->model.nodeAt("Distance");
    return far;
}

Site Site::moving(Motion motion) const
{
    // In the order of Motion, whose value is the index.
    constexpr std::array Names{"flow", "flicker", "pulse", "slowFan", "sideFan", "roofFan", "wheel"};
    return part("Moving", "motion", Names[std::size_t(motion)]);
}

Site Site::platform(Vec3 deck, Vec3 travel) const
{
    const Site platform = part("Platform", "motion", "platform");
    platform.addNode("End", {travel});
    // The top of the deck lies at the origin: a deck of (4, 0.5, 2) reaches from (-2, -0.5, -1) to
    // (2, 0, 1).
    platform.zone("deck", {-deck.x / 2, -deck.y, -deck.z / 2}, {deck.x / 2, 0, deck.z / 2});
    return platform;
}

Brush Site::draw(Finish finish, Color tint) const
{
    const bool isScenery = node == Scenery;
    const Brush brush = isScenery ? Brush(level->decoration) : level->model.brush(node);
    return brush.at(pose).with(level->material(finish, isScenery), tint);
}

Brush Site::solid(Finish finish, Color tint) const
{
    // On a node this only draws, without collision.
    return node == Scenery ? draw(finish, tint).into(level->solids) : draw(finish, tint);
}

Brush Site::collider(Footing footing) const
{
    // Shapes for a node land in a mesh that is thrown away, so the same recipe works on any site.
    return Brush(node == Scenery ? level->colliders : level->discarded).at(pose).with({int(footing)});
}

void Site::lamp(Vec3 position, Color color, float intensity, float range) const
{
    addNode("Lamp", {position}).lamp = LampData{Vec3(color), intensity, range};
}

void Site::flame(Vec3 position) const
{
    addNode("Flame", {position}).notes["effect"] = "flame";
}

float Site::chance(int seed) const
{
    // Places within the same sixteenth of a unit share their chance.
    const Vec3 p = pose.position * 16.f;
    return Noise::hash(int(p.x), int(p.z), int(p.y) * 97 + seed);
}

Site Site::part(const char* name, const char* note, std::string text) const
{
    addNode(name, {}).notes[note] = std::move(text);
    // Starts with a plain pose, as the new node already carries this site's.
    Site inside(*level);
    inside.node = int(level->model.data.nodes.size()) - 1;
    return inside;
}

NodeData& Site::addNode(const char* name, const Pose& local) const
{
    // Use the reference at once, since adding another node may move them all.
    return level->model.data.nodes[level->model.node(name, node, pose * local)];
}

void Site::zone(const char* kind, Vec3 corner, Vec3 opposite) const
{
    // The absolute size lets the two corners come in any order.
    addNode("Zone", {.position = (corner + opposite) / 2.f, .scale = glm::abs(opposite - corner)}).notes["zone"] = kind;
}

} // namespace kf::bake
