#include "engine/scene/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace kf {

struct Entity::SlotPool {
    std::deque<Slot> all;
    std::vector<Slot*> free;

    /// Never destroyed, so that handles in other statics stay safe to ask while the process ends.
    static SlotPool& shared()
    {
        static auto& pool = *new SlotPool;
        return pool;
    }
};

Entity::Entity()
{
    SlotPool& pool = SlotPool::shared();
    if (pool.free.empty())
        pool.free.push_back(&pool.all.emplace_back());
    slot = pool.free.back();
    pool.free.pop_back();
    slot->entity = this;
}

Entity::~Entity()
{
    slot->entity = nullptr;
    ++slot->generation;
    SlotPool::shared().free.push_back(slot);
}

void Entity::throwEmptyHandle()
{
    throw std::logic_error("used a handle to nothing");
}

} // namespace kf
