/*
 * Publishes the created component as the shared instance and keeps the latest drag movement in two
 * fields, which each drag event overwrites and the end of a drag sets back to zero.
 */
#include "game/player/controls/MoveKw.h"

#include "engine/scene/Object.h"

namespace kf {

void MoveKw::AddTriggersListener(Object& target, EventTrigger::Type type, EventTrigger::Callback action)
{
    const Ref<EventTrigger> present = target.get<EventTrigger>();
    (present ? *present : target.add<EventTrigger>()).add(type, std::move(action));
}

void MoveKw::OnDrag(Vec2 delta)
{
    lookX = delta.x;
    lookY = delta.y;
}

void MoveKw::onCreate()
{
    Instance = this;
    AddTriggersListener(object(), EventTrigger::Type::Drag, [this](Vec2 delta) { OnDrag(delta); });
    AddTriggersListener(object(), EventTrigger::Type::EndDrag, [this](Vec2) { OnDragEnd(); });
}

} // namespace kf
