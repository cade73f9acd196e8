#pragma once

#include "engine/scene/Object.h"

namespace kf {

/// Owns the objects and takes their components through life. For the engine and its hosts, not for the game's rules.
class World {
public:
    /// What `builder` adds is created only when it is done, or when the outermost builder is.
    static void build(const std::function<void()>& builder);
    /// Starts whatever is running and has not started yet.
    static void runStarts();
    /// Does that, and then calls everything that is running.
    static void run(Phase phase);
    /// Delayed calls and routines.
    static void runScheduled();
    /// Starts what the frame added, and destroys what was asked to go.
    static void endFrame();

    /// Destroys at once what does not survive a scene change, or everything.
    static void clearScene() { destroyTopObjects(false); }
    static void clearAll() { destroyTopObjects(true); }
    /// Does that and starts the order of calls afresh, as in a new process.
    static void reset();

    /// Tells whether anything listened.
    template <class Arg>
    static bool sendToAll(Message<Arg> message, const std::type_identity_t<Arg>& argument = {})
    {
        bool heard = false;
        for (const Ref<Object>& object : Object::activeObjects())
            heard |= object->send(message, argument);
        return heard;
    }

    template <class Arg>
    static bool deliverEvenIfInactive(Object& object, Message<Arg> message,
                                      const std::type_identity_t<Arg>& argument = {})
    {
        return deliver(object, message, &argument);
    }

private:
    friend class Component;
    friend class Object;

    /// In the order in which they became top objects.
    static std::vector<Object*>& tops();
    static void adopt(Component& component);
    /// Makes the creation, enable or disable calls that the component's state asks for.
    static void refresh(Component& component);
    static void refreshInOrder(std::vector<Ref<Component>> components);
    static bool deliver(Object& object, MessageKey key, const void* argument);

    static bool isDoomed(const Component& component);
    static void destroyLater(Component& component);
    static void destroyLater(Object& object);
    static void destroyTopObjects(bool survivorsToo);
    static void destroyDoomed();
    static void sayFarewell(Component& component);
};

} // namespace kf
