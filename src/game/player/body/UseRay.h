#pragma once

#include "engine/scene/Object.h"
#include "game/player/PlayerPart.h"

namespace kf {

class Reticle;

/// Finds the object tagged "Usable" that the player looks at from close by: the reticle shows it, and the use key picks
/// it up or activates it.
class UseRay : public PlayerPart {
public:
    LayerMask rayMask = 0;
    Ref<Reticle> reticle;

private:
    void onStep() override;
    bool handsAreFree() const;
    Ref<Object> usableInView() const;

    /// The key has been up since it was last used.
    bool pickUpBtnState = true;
};

} // namespace kf
