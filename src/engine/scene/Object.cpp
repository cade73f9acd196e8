/*
 * Keeps the tree of objects and two things cached along it: whether each object is active, and its
 * pose in the world. An object sits in one list, its parent's children or World's top objects, and
 * its destructor takes it off. A new switch or parent goes through `refreshActive`, which updates
 * the whole branch before World hears of the affected components. A move only marks the branch
 * stale, and `pose` works out the result when asked.
 */
#include "engine/scene/Object.h"

#include "engine/platform/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <map>

namespace kf {

namespace {

std::map<std::string, std::vector<Object*>, std::less<>> objectsByTag;

// The span looks into the list in the map, so it holds only until an object gains or loses this
// tag.
std::span<Object* const> tagged(std::string_view tag)
{
    const auto found = objectsByTag.find(tag);
    return found == objectsByTag.end() ? std::span<Object* const>() : found->second;
}

void gather(Object& object, bool activeOnly, std::vector<Ref<Object>>& into)
{
    // Nothing below an inactive object can be active, so the whole branch is skipped.
    if (activeOnly && !object.active())
        return;
    into.push_back(object);
    for (Object* child : object.children())
        gather(*child, activeOnly, into);
}

} // namespace

Object& Object::create(std::string name)
{
    return *World::tops().emplace_back(new Object(std::move(name)));
}

Object::~Object()
{
    // Each child's destructor erases it from this list, which is what ends the loop.
    while (!childObjects.empty())
        delete childObjects.back();
    while (!components.empty())
        components.pop_back();
    setTag({});
    std::erase(siblings(), this);
}

Ref<Object> Object::findWithTag(std::string_view tag)
{
    for (Object* object : tagged(tag)) {
        if (object->active())
            return object;
    }
    return nullptr;
}

std::vector<Ref<Object>> Object::findAllWithTag(std::string_view tag)
{
    std::vector<Ref<Object>> found;
    std::ranges::copy_if(tagged(tag), std::back_inserter(found), &Object::active);
    return found;
}

Ref<Object> Object::findNamed(std::string_view name)
{
    for (const Ref<Object>& object : activeObjects()) {
        if (object->name == name)
            return object;
    }
    return nullptr;
}

std::vector<Ref<Object>> Object::activeObjects()
{
    std::vector<Ref<Object>> all;
    for (Object* top : World::tops())
        gather(*top, true, all);
    return all;
}

// Setting the tag it already has moves the object to the end of that tag's list, which can change
// what `findWithTag` returns.
void Object::setTag(std::string_view tag)
{
    if (!ownTag.empty())
        std::erase(objectsByTag[ownTag], this);
    ownTag = tag;
    if (!ownTag.empty())
        objectsByTag[ownTag].push_back(this);
}

void Object::setLayerOfAll(int newLayer)
{
    layer = newLayer;
    for (Object* child : childObjects)
        child->setLayerOfAll(newLayer);
}

void Object::setActive(bool active)
{
    ownActive = active;
    refreshActive();
}

void Object::refreshActive()
{
    // Reads the parent's cached state, so parents must be updated before children;
    // `withDescendants` gives that order. Switching a parent off and on again brings back its
    // children, except those switched off themselves.
    const auto shouldBeActive = [](const Object& object) {
        return object.ownActive && (!object.parentObject || object.parentObject->isActive);
    };
    // Children depend on this object only through `isActive`, so if that stays the same, nothing
    // below changes either.
    if (isActive == shouldBeActive(*this))
        return;

    // Every object has its new state before any component hears of it.
    std::vector<Ref<Component>> affected;
    for (const Ref<Object>& object : withDescendants()) {
        if (object->isActive == shouldBeActive(*object))
            continue;
        object->isActive = !object->isActive;
        for (const auto& component : object->components) {
            component->stopAllRoutines();
            affected.push_back(*component);
        }
    }
    World::refreshInOrder(std::move(affected));
}

void Object::destroy()
{
    World::destroyLater(*this);
}

Object& Object::addChild(std::string childName)
{
    // The child's state is copied without `refreshActive`, as it has no components yet that would
    // need to hear of it.
    Object& child = *childObjects.emplace_back(new Object(std::move(childName)));
    child.parentObject = this;
    child.layer = layer;
    child.isActive = isActive;
    return child;
}

std::vector<Object*>& Object::siblings()
{
    return parentObject ? parentObject->childObjects : World::tops();
}

void Object::setParent(Ref<Object> parent)
{
    if (parent.get() == parentObject)
        return;
    // The world pose must be taken while the old parent is still set. For a top object it is the
    // local pose as it stands; below a parent it is divided out, so a world scale of 2 under a
    // scale of 4 becomes 0.5.
    local = pose();
    if (parent) {
        const Pose& frame = parent->pose();
        local = {frame.localPoint(local.position), glm::conjugate(frame.rotation) * local.rotation,
                 local.scale / frame.scale};
    }
    // `siblings` depends on `parentObject`, so the object leaves the old list before the change
    // and joins the new one after it.
    std::erase(siblings(), this);
    parentObject = parent.get();
    siblings().push_back(this);
    markMoved();
    refreshActive();
}

Ref<Object> Object::find(std::string_view path) const
{
    // "Map2/FreePoint" looks for "Map2" among the children, then for "FreePoint" below it. Only
    // the first child of a name is followed, even if a later one of that name has the rest of the
    // path.
    const auto slash = path.find('/');
    const auto child = std::ranges::find(childObjects, path.substr(0, slash), &Object::name);
    if (child == childObjects.end())
        return nullptr;
    return slash == path.npos ? *child : (*child)->find(path.substr(slash + 1));
}

Ref<Object> Object::findBelow(std::string_view wanted) const
{
    for (Object* child : childObjects) {
        // Searches a child's whole branch before the next child, so a deep match in the first
        // comes before the second child itself.
        if (const Ref<Object> found = child->name == wanted ? child : child->findBelow(wanted))
            return found;
    }
    return nullptr;
}

std::vector<Ref<Object>> Object::withDescendants()
{
    std::vector<Ref<Object>> all;
    gather(*this, false, all);
    return all;
}

Component& Object::attach(std::unique_ptr<Component> component)
{
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    World::adopt(added);
    return added;
}

bool Object::deliver(MessageKey key, const void* argument)
{
    // An inactive object counts as not listening, so `sendRequired` to one logs an error.
    return isActive && World::deliver(*this, key, argument);
}

bool Object::deliverUpwards(MessageKey key, const void* argument)
{
    bool heard = false;
    for (Object* object = this; object; object = object->parentObject)
        heard |= object->deliver(key, argument);
    return heard;
}

bool Object::deliverDownwards(MessageKey key, const void* argument)
{
    bool heard = false;
    // The list is made before the first delivery, so objects that a listener adds below are not
    // reached.
    for (const Ref<Object>& object : withDescendants())
        heard |= object->deliver(key, argument);
    return heard;
}

void Object::reportNoReceiver(std::string_view message) const
{
    Log::error("Nothing on \"{}\" listens to \"{}\"", name, message);
}

void Object::setLocalPose(const Pose& pose)
{
    local = pose;
    markMoved();
}

void Object::setLocalPosition(Vec3 position)
{
    local.position = position;
    markMoved();
}

void Object::setLocalRotation(Quat rotation)
{
    local.rotation = rotation;
    markMoved();
}

void Object::setLocalScale(Vec3 scale)
{
    local.scale = scale;
    markMoved();
}

void Object::setPosition(Vec3 position)
{
    setLocalPosition(parentObject ? parentObject->pose().localPoint(position) : position);
}

void Object::setRotation(Quat rotation)
{
    // The conjugate undoes a rotation only if it has unit length, hence the normalizing.
    setLocalRotation(glm::normalize(parentObject ? glm::conjugate(parentObject->rotation()) * rotation : rotation));
}

void Object::markMoved()
{
    // Below a stale object everything is stale already.
    if (std::exchange(worldIsStale, true))
        return;
    for (Object* child : childObjects)
        child->markMoved();
}

void Object::updateWorld() const
{
    // Asking the parent first refreshes all stale ancestors. So no fresh object sits below a stale
    // one, which the early return in `markMoved` relies on.
    world = parentObject ? parentObject->pose() * local : local;
    worldIsStale = false;
}

} // namespace kf
