/*
 * Sorts solids into static and movable and groups the movable ones into figures. `add` and
 * `remove` only edit lists and mark the survey stale; the next `survey` settles newcomers first,
 * then rebuilds the figures, whose `first` and `count` are positions in `movables`.
 */
#include "engine/physics/bullet/SolidIndex.h"

#include "engine/physics/RigidBody.h"

namespace kf {

namespace {

/// How far a joint may shift against its parent between two surveys.
constexpr float Slack = 0.5f;

struct Reach {
    Object* top;
    float distance;
};

/// How far the solid would be from its top object with every joint between them stretched straight.
Reach reachOf(const Solid& solid)
{
    Object* object = &solid.object();
    float distance = glm::length(solid.collider.center);
    // Each joint scales what hangs below it, then adds its own offset: a centre 1 away, under
    // scale 2 and offset 3, is at most 1 * 2 + 3 = 5 from the parent.
    while (Object* parent = object->parent().get()) {
        const Pose& pose = object->localPose();
        distance = distance * largest(pose.scale) + glm::length(pose.position);
        object = parent;
    }
    return {object, distance * largest(object->localScale()) + solid.shape.outerRadius()};
}

} // namespace

void SolidIndex::add(Solid& solid)
{
    newcomers.push_back(&solid);
    expire();
}

void SolidIndex::remove(Solid& solid)
{
    for (auto* list : {&newcomers, &statics, &movables})
        std::erase(*list, &solid);
    expire();
}

void SolidIndex::settle()
{
    for (Solid* solid : newcomers) {
        solid->follow();
        if (solid->collider.isStatic && !solid->object().get<RigidBody>()) {
            solid->submit();
            statics.push_back(solid);
        } else {
            movables.push_back(solid);
        }
    }
    newcomers.clear();
}

void SolidIndex::survey()
{
    if (surveyed)
        return;
    settle();
    figures.clear();
    movableLayers = 0;
    const Object* lastTop = nullptr;
    for (std::size_t i = 0; i < movables.size(); ++i) {
        const Reach reach = reachOf(*movables[i]);
        // Only neighbours in the list share a figure: tops A, A, B give two figures, but A, B, A
        // give three.
        if (std::exchange(lastTop, reach.top) != reach.top)
            figures.push_back({.first = i});
        Figure& figure = figures.back();
        if (++figure.count == 2)
            figure.anchor = reach.top;
        figure.radius = std::max(figure.radius, reach.distance + Slack);
        figure.layers |= movables[i]->layerBit();
        movableLayers |= figure.layers;
    }
    surveyed = true;
}

} // namespace kf
