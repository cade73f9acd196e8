/*
 * Builds a person's body from a model and, for enemies, makes it something that can be shot. The
 * constructor hangs the model below the person first, because `part` searches that subtree and
 * dereferences what it finds. `makeEnemy` works on the same joints, so a model without one of the
 * names used here would leave a null pointer to follow.
 */
#include "content/enemies/Figure.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"

namespace kf::content {

namespace {

constexpr float shadowRadius = 0.55f;

struct BodyBox {
    std::string_view joint;
    Vec3 center;
    Vec3 size;
};

/// A little larger than what is drawn, so that a shot that seems to graze a body hits it.
constexpr BodyBox bodyBoxes[] = {
    {"Hips", {0, 0.06f, 0}, {0.48f, 0.42f, 0.36f}},
    {"LeftUpperLeg", {0, -0.22f, 0}, {0.26f, 0.48f, 0.28f}},
    {"RightUpperLeg", {0, -0.22f, 0}, {0.26f, 0.48f, 0.28f}},
    {"LeftLowerLeg", {0, -0.25f, 0.02f}, {0.22f, 0.52f, 0.26f}},
    {"RightLowerLeg", {0, -0.25f, 0.02f}, {0.22f, 0.52f, 0.26f}},
};

// The tag and layer go on a new child, so the joint keeps its own.
Object& addHitBox(Object& joint, std::string_view tag)
{
    Object& box = joint.addChild(std::string(tag));
    box.setTag(tag);
    box.layer = Layers::HitBox;
    return box;
}

void addBodyBox(const Figure& figure, const BodyBox& shape)
{
    auto& box = addHitBox(figure.part(shape.joint), Tags::GangsterBody).add<BoxCollider>();
    box.center = shape.center;
    box.size = shape.size;
}

} // namespace

Figure::Figure(Object& person, std::string_view modelName)
    : person(person), model(loadModel(modelName)), body(person.addChild("Figure"))
{
    addModel(body, model);
    // Follows the scale of the model's root: at 1.2 the radius is 0.66.
    body.add<BlobShadow>().radius = shadowRadius * part("Root").localScale().x;
    person.add<NavAgent>();
}

void Figure::makeEnemy() const
{
    person.setTag(Tags::Gangsters);

    auto& head = addHitBox(part("Head"), Tags::GangsterHead).add<SphereCollider>();
    head.center = {0, 0.08f, 0.01f};
    head.radius = 0.18f;

    // The chest takes in the upper arms, however broad the shoulders are.
    const float width = 2 * std::abs(part("RightUpperArm").localPosition().x) + 0.22f;
    // With the shoulder 0.2 from the middle, the width is 2 * 0.2 + 0.22 = 0.62 and the depth
    // 0.434.
    addBodyBox(*this, {"Chest", {0, 0.11f, 0.03f}, {width, 0.36f, 0.7f * width}});
    for (const BodyBox& box : bodyBoxes)
        addBodyBox(*this, box);
}

} // namespace kf::content
