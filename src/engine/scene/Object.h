#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>

namespace kf {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~0u;

template <class... Layers>
constexpr LayerMask maskOf(Layers... layers)
{
    return (0u | ... | (1u << layers));
}

/// A named node of the scene, with a place in space and components.
class Object final : public Entity {
public:
    /// A new object at the top of the scene.
    static Object& create(std::string name);
    /// The first active object with that tag or name. Tagged objects come in the order in which they got the tag.
    static Ref<Object> findWithTag(std::string_view tag);
    static std::vector<Ref<Object>> findAllWithTag(std::string_view tag);
    static Ref<Object> findNamed(std::string_view name);
    /// The components of a class on all active objects. Slow.
    template <class T>
    static std::vector<Ref<T>> findAll()
    {
        return collect<T>(activeObjects());
    }

    ~Object();

    std::string name;
    /// 0 to 31: decides what collides with it and which cameras draw it. A new child takes its parent's.
    int layer = 0;

    const std::string& tag() const { return ownTag; }
    void setTag(std::string_view tag);
    void setLayerOfAll(int layer);

    bool activeSelf() const { return ownActive; }
    /// It and all its ancestors are switched on.
    bool active() const { return isActive; }
    void setActive(bool active);
    /// Takes effect, for it and all below it, at the end of the frame. What has not started by then never does.
    void destroy();
    /// For an object at the top of the scene: it survives scene changes.
    void keepAcrossScenes() { kept = true; }

    Object& addChild(std::string name);
    Ref<Object> parent() const { return parentObject; }
    std::span<Object* const> children() const { return childObjects; }
    /// Becomes the last child of `parent`, or with none a top object, and stays where it is in the world.
    void setParent(Ref<Object> parent);
    /// The object at a path such as "Map2/FreePoint", active or not.
    Ref<Object> find(std::string_view path) const;
    /// The first object of that name at any depth below this one, active or not.
    Ref<Object> findBelow(std::string_view name) const;
    /// This object and all below it, parents first, active or not.
    std::vector<Ref<Object>> withDescendants();

    /// Outside the building of a scene or template, the component is created before this returns.
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component that is a `T`. Keep the result if it is needed every frame.
    template <class T>
    Ref<T> get() const
    {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> getAll()
    {
        return collect<T>({this});
    }
    /// On this object or below it, active or not.
    template <class T>
    std::vector<Ref<T>> getAllInChildren()
    {
        return collect<T>(withDescendants());
    }
    template <class T>
    Ref<T> getInChildren()
    {
        const auto all = getAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }
    /// On this object or above it.
    template <class T>
    Ref<T> getInParents() const
    {
        const Ref<T> own = get<T>();
        return own || !parentObject ? own : parentObject->getInParents<T>();
    }

    /// To this object; to it and its ancestors; to it and all below it. Each tells whether anything listened.
    template <class Arg>
    bool send(Message<Arg> message, const std::type_identity_t<Arg>& argument = {})
    {
        return deliver(message, &argument);
    }
    template <class Arg>
    bool sendUpwards(Message<Arg> message, const std::type_identity_t<Arg>& argument = {})
    {
        return deliverUpwards(message, &argument);
    }
    template <class Arg>
    bool broadcast(Message<Arg> message, const std::type_identity_t<Arg>& argument = {})
    {
        return deliverDownwards(message, &argument);
    }
    /// As `send`, but it is an error if nothing listens.
    template <class Arg>
    void sendRequired(Message<Arg> message, const std::type_identity_t<Arg>& argument = {})
    {
        if (!deliver(message, &argument))
            reportNoReceiver(message.name);
    }
    void reportNoReceiver(std::string_view message) const;

    const Pose& localPose() const { return local; }
    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localScale() const { return local.scale; }
    Vec3 localEuler() const { return toEuler(local.rotation); }
    void setLocalPose(const Pose& pose);
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalScale(Vec3 scale);
    void setLocalEuler(Vec3 angles) { setLocalRotation(fromEuler(angles)); }

    /// In the world. Worked out when asked for, so moving a whole skeleton is cheap.
    const Pose& pose() const
    {
        if (worldIsStale)
            updateWorld();
        return world;
    }
    Vec3 position() const { return pose().position; }
    Quat rotation() const { return pose().rotation; }
    Vec3 euler() const { return toEuler(rotation()); }
    Vec3 right() const { return rotation() * Axis::right; }
    Vec3 up() const { return rotation() * Axis::up; }
    Vec3 forward() const { return rotation() * Axis::forward; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 angles) { setRotation(fromEuler(angles)); }
    void lookAt(Vec3 target) { setRotation(lookRotation(target - position())); }
    /// Turns about its own axes.
    void rotate(Quat turn) { setLocalRotation(glm::normalize(local.rotation * turn)); }

private:
    friend class World;

    explicit Object(std::string name) : name(std::move(name)) { }

    template <class T>
    static std::vector<Ref<T>> collect(const std::vector<Ref<Object>>& objects)
    {
        std::vector<Ref<T>> found;
        for (const Ref<Object>& object : objects) {
            for (const auto& component : object->components) {
                if (T* match = dynamic_cast<T*>(component.get()))
                    found.push_back(match);
            }
        }
        return found;
    }
    static std::vector<Ref<Object>> activeObjects();

    Component& attach(std::unique_ptr<Component> component);
    std::vector<Object*>& siblings();
    void refreshActive();
    bool deliver(MessageKey key, const void* argument);
    bool deliverUpwards(MessageKey key, const void* argument);
    bool deliverDownwards(MessageKey key, const void* argument);
    void markMoved();
    void updateWorld() const;

    Pose local;
    mutable Pose world;
    mutable bool worldIsStale = true;
    bool ownActive = true;
    bool isActive = true;
    bool doomed = false;
    bool kept = false;
    Object* parentObject = nullptr;
    std::vector<Object*> childObjects;
    std::vector<std::unique_ptr<Component>> components;
    std::string ownTag;
};

} // namespace kf
