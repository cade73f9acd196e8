#pragma once

#include "engine/math/Math.h"
#include "game/player/PlayerPart.h"

#include <string>

namespace kf {

class ScreenTexture;

/// The mark in the middle of the screen: a dot to aim by, or a sign for what the use key would take. It makes way for
/// the sights and for a reload, and so does whatever the scene hangs below it.
class Reticle : public PlayerPart {
public:
    static constexpr int pickup = 0;
    static constexpr int aiming = 1;

    Ref<ScreenTexture> CrosshairGuiObjInstance;
    /// Without it only the signs show.
    bool crosshairEnabled = true;
    /// Sprite names. `pickupReticle` is for the things that have no sign of their own.
    std::string aimingReticle, pickupReticle;
    Color reticleColor = Colors::white;
    Color pickupReticleColor{1, 1, 1, 0.5f};

    /// `usable` is what the player looks at from within reach, if anything.
    void pointAt(Ref<Object> usable);
    /// Shows the `aiming` dot, or the last `pickup` sign.
    void UpdateReticle(int reticleType);

private:
    void onStep() override;

    std::string pickupTex;
    /// A sign is on show.
    bool crosshairTextureState = false;
};

} // namespace kf
