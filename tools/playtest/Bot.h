#pragma once

#include "playtest/bot/Eyes.h"
#include "playtest/bot/Fingers.h"
#include "playtest/bot/Legs.h"

namespace kf::playtest {

/// Plays a match of any mode. It reads the world as it likes, but changes it only as a player can: by touch.
class Bot {
public:
    /// Decides what the fingers do in the next frame. While the match is not being played they rest. They lift when the
    /// bot is destroyed.
    void act();

private:
    void aimAt(Vec3 point, bool tracking);
    void shoot();
    void move(const std::optional<Sighting>& target);
    std::optional<Vec3> errand() const;
    void lookAfterKit(bool fighting);
    void lookAfterGun(bool fighting);

    Fingers fingers;
    Eyes eyes;
    Legs legs;
    /// The pitch and yaw that the last frame aimed for, and the hit box that they were for.
    Vec2 lastAim{0};
    Ref<Collider> lastTarget;
    float lastSightingTime = 0;
};

} // namespace kf::playtest
