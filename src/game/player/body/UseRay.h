#pragma once

#include "engine/scene/Object.h"
#include "game/player/PlayerPart.h"

namespace kf {

/// The use key: picks up or activates the object tagged "Usable" that the player looks at from close by.
class UseRay : public PlayerPart {
public:
    LayerMask rayMask = 0;

private:
    void onStep() override;
    bool handsAreFree() const;

    /// The key has been up since it was last used.
    bool pickUpBtnState = true;
};

} // namespace kf
