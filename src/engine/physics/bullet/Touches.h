#pragma once

#include "engine/physics/Physics.h"

#include <array>

class btDispatcher;
class btPersistentManifold;

namespace kf {

/// Remembers which colliders touch, and tells their objects: first of the touches that ended, then of the others, each
/// in the order in which the colliders started to run.
class Touches {
public:
    void collect(btDispatcher& dispatcher);
    void deliver() const;

private:
    struct Touch {
        std::pair<std::uint64_t, std::uint64_t> ids;
        Ref<Collider> first;
        Ref<Collider> second;
        bool trigger = false;
        /// As `first` sees them.
        std::array<Contact, 4> contacts;
        std::size_t contactCount = 0;

        bool operator<(const Touch& other) const { return ids < other.ids; }
    };

    void add(const btPersistentManifold& manifold);
    static void tell(Touch touch, Message<Collision> collision, Message<Ref<Collider>> trigger);

    std::vector<Touch> present;
    std::vector<Touch> previous;
};

} // namespace kf
