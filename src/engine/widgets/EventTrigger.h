#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetEvents.h"

#include <vector>

namespace kf {

/// Passes the drags of the finger that its object owns to callbacks, with the movement in pixels.
class EventTrigger : public Component {
public:
    enum class Type { Drag, EndDrag };
    using Callback = std::function<void(Vec2 delta)>;

    EventTrigger()
    {
        listen(WidgetEvents::Drag, [this](Vec2 delta) { call(Type::Drag, delta); });
        listen(WidgetEvents::DragEnd, [this] { call(Type::EndDrag, Vec2{0}); });
    }

    void add(Type type, Callback callback) { entries.emplace_back(type, std::move(callback)); }

private:
    void call(Type type, Vec2 delta) const
    {
        for (const auto& [wanted, callback] : entries) {
            if (wanted == type)
                callback(delta);
        }
    }

    std::vector<std::pair<Type, Callback>> entries;
};

} // namespace kf
