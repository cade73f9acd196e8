#pragma once

#include "engine/scene/Object.h"
#include "game/core/Order.h"

namespace kf {

/// The first object with a `Kind` lives as long as the process; the copies in later scenes vanish before they start.
template <class Kind>
class KeepAlive : public Component {
public:
    static inline Ref<Object> Instance;

private:
    /// Before the other components of its object, so that those of a copy are never created.
    int order() const override { return Order::KeepAlive; }
    void onCreate() override
    {
        if (Instance) {
            object().destroy();
        } else {
            Instance = object();
            object().keepAcrossScenes();
        }
    }
};

class LoadLevelUnDestroy : public KeepAlive<LoadLevelUnDestroy> { };
class LoadLevelUnDestroyKw : public KeepAlive<LoadLevelUnDestroyKw> { };

} // namespace kf
