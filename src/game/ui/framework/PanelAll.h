#pragma once

#include "engine/scene/Object.h"

namespace kf {

/// Marks the object under which dialogs made from templates place themselves.
class PanelAll : public Component {
public:
    static Ref<Object> GetPanelAll()
    {
        const auto marks = Object::findAll<PanelAll>();
        return marks.empty() ? nullptr : &marks.front()->object();
    }
};

} // namespace kf
