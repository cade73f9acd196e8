#pragma once

#include "engine/audio/Audio.h"
#include "game/player/PlayerPart.h"
#include "game/player/body/KeyBindings.h"
#include "game/player/body/PressToggle.h"

namespace kf {

class ScreenFade;

/// The player's body: it takes the enemies' damage off the profile's health, and knows whether the player aims.
class FPSPlayer : public PlayerPart {
public:
    Ref<ScreenFade> levelLoadFade;
    /// The objects whose components stop when the player restarts.
    std::vector<Ref<Object>> children;
    KeyBindings keys;
    /// The walker takes the joystick's position rather than its four directions.
    bool useAxisInput = false;
    /// The health from which pickups are refused.
    float maximumHitPoints = 200;
    /// The larger, the less a hit jolts the view.
    float painScreenKickAmt = 0.016f;
    AudioClip painLittle, painBig, painDrown, die, dieDrown;

    bool zoomed = false;
    /// When aiming last ended.
    float zoomStopTime = 0;
    bool restarting = false;

    FPSPlayer();

    /// `damage` is before the defense factor. Ignored outside play and after death.
    void ApplyDamage(float damage);
    /// Does nothing: only medical kits heal.
    void HealPlayer(float) { }
    /// The last cry, and an end to all movement.
    void Die();
    /// Ends the display's zoom, crouch and jump requests, which last for one physics step.
    void FixedUpdateDelay();

private:
    void onStart() override;
    void onStep() override;

    void tiltViewIfDead();
    void restart();
    void toggleAim();
    void showScreenBlood();
    void cryOut(float taken);
    void joltCamera(float taken);

    PressToggle zoomButton;
    /// `zoomed` as the last physics step left it: reloads and switches clear it in between.
    bool wasZoomed = false;
    /// The earliest time of the next cry.
    float gotHitTimer = -1;
};

} // namespace kf
