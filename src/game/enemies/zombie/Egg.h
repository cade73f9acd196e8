#pragma once

#include "engine/scene/Component.h"

namespace kf {

/// The decoy. For as long as it spins, every zombie goes for it.
class Egg : public Component {
public:
    static inline bool bHasEgg = false;
    static inline Ref<Object> eggTran;
    static inline float liveTime = 20;
    /// It is held at this pitch, so its model must lean the other way.
    static constexpr float heldPitch = -90;

private:
    void onStart() override;
    void onLateFrame() override;
    void onDestroy() override { bHasEgg = false; }

    float eggStartTime = 0;
    float yaw = 0;
};

} // namespace kf
