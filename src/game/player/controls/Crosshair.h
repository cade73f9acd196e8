#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <array>

namespace kf {

class ScreenTexture;

/// Four pieces around the middle of the screen that move apart while the player fires.
class Crosshair : public Component {
public:
    enum Piece { Upper, Lower, Left, Right };

    std::array<Ref<ScreenTexture>, 4> arms;
    /// The pixels that the older controller's scoped and unscoped shots go through.
    Vec2 armSightVec3{0};
    Vec2 armVec3{0};
    /// With `bMove` and without `bSmall` the pieces stay apart after a burst.
    bool bSmall = false;
    bool bMove = false;

    /// One frame's motion.
    void UpdateArm();
    void ShootArms();
    void EnlargeArms() { approach(fullSpread); }
    void SmallArms2() { approach(smallSpread); }
    void SmallArms() { approach(0); }

protected:
    /// The spreads, in pixels, are shared by all crosshairs of a class.
    Crosshair(float& fullSpread, float& smallSpread) : fullSpread(fullSpread), smallSpread(smallSpread) { }

    /// Resets the spreads and the aim points, and takes the pieces' present places as their rest.
    void settle();

private:
    void approach(float spread);
    /// The coordinate along which a piece moves.
    float& travel(int piece);

    float& fullSpread;
    float& smallSpread;
    std::array<float, 4> preArmsPos{};
    /// The share of the way that the pieces go in a second.
    float lsTime = 8;
    bool bFirstLarge = true;
    /// When the burst began, and when the pulse did.
    float preTime = 0;
    float preTime2 = 0;
};

} // namespace kf
