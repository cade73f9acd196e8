#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace kf {

/// Anything that a `Ref` can point to: an object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

protected:
    Entity();
    ~Entity();

private:
    template <class>
    friend class Ref;

    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 1;
    };

    struct SlotPool;

    [[noreturn]] static void throwEmptyHandle();

    /// Slots are reused but never freed, so a handle can always ask its slot.
    Slot* slot;
};

/// A handle that reads as none once its target is destroyed. Using an empty one throws; the engine catches that where
/// it called into the component, logs one error and goes on. `T` may be incomplete wherever the handle is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    Ref(T* target)
    {
        if (const Entity* entity = target) {
            slot = entity->slot;
            generation = slot->generation;
        }
    }
    Ref(T& target) : Ref(&target) { }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) { }

    explicit operator bool() const { return slot && slot->generation == generation; }
    /// Null for none.
    T* get() const { return *this ? static_cast<T*>(slot->entity) : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!*this)
            Entity::throwEmptyHandle();
        return *static_cast<T*>(slot->entity);
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    Entity::Slot* slot = nullptr;
    std::uint32_t generation = 0;
};

} // namespace kf
