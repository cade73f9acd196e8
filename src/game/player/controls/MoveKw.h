#pragma once

#include "engine/widgets/EventTrigger.h"

namespace kf {

/// Keeps the last movement, in pixels, of the finger that drags its object.
class MoveKw : public Component {
public:
    static inline Ref<MoveKw> Instance;

    float lookX = 0;
    float lookY = 0;

    static void AddTriggersListener(Object& target, EventTrigger::Type type, EventTrigger::Callback action);
    void OnDrag(Vec2 delta);
    void OnDragEnd() { OnDrag(Vec2(0)); }

private:
    void onCreate() override;
};

} // namespace kf
