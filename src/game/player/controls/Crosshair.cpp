/*
 * Moves the four pieces between their rest places and two spreads. UpdateArm picks the motion for
 * a frame, and approach() moves each piece part of the way. settle() must have run first, with the
 * pieces already in screen pixels.
 */
#include "game/player/controls/Crosshair.h"

#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "engine/widgets/ScreenTexture.h"
#include "game/core/PlayerR.h"
#include "game/player/controls/FireBtnClick.h"
#include "game/ui/framework/AdjustGui.h"

namespace kf {

namespace {
constexpr float designFullSpread = 20;
constexpr float designSmallSpread = 8;
constexpr float quickRate = 8;
constexpr float pulseRate = 4;
constexpr float timeBeforePulse = 1;
constexpr float pulseTime = 0.4f;
} // namespace

void Crosshair::settle()
{
    fullSpread = designFullSpread * AdjustGui::xScale;
    smallSpread = designSmallSpread * AdjustGui::xScale;
    armVec3 = armSightVec3 = Vec2(Screen::width, Screen::height) / 2.f;
    // The loops count on Piece running from Upper to Right in the order of the array.
    for (int piece = Upper; piece <= Right; ++piece)
        preArmsPos[piece] = travel(piece);
}

void Crosshair::UpdateArm()
{
    // ShootArms lowers the rate for its pulse, so each frame starts again from the quick one.
    lsTime = quickRate;
    // Moving spreads the pieces whether or not the player fires.
    if (profile().moveSpeed != 0) {
        EnlargeArms();
    } else if (FireBtnClick::bPressedFireBtn) {
        ShootArms();
    } else {
        bFirstLarge = true;
        if (bSmall || !bMove)
            SmallArms();
    }
}

void Crosshair::ShootArms()
{
    if (std::exchange(bFirstLarge, false))
        preTime = Time::now();
    if (Time::now() - preTime <= timeBeforePulse) {
        EnlargeArms();
        return;
    }
    lsTime = pulseRate;
    // After a second of fire, the pieces close for 0.2 s and open for 0.2 s. The frame that finds
    // the pulse over only restarts it and moves nothing.
    const float intoPulse = Time::now() - preTime2;
    if (intoPulse <= pulseTime / 2)
        SmallArms2();
    else if (intoPulse <= pulseTime)
        EnlargeArms();
    else
        preTime2 = Time::now();
}

void Crosshair::approach(float spread)
{
    for (int piece = Upper; piece <= Right; ++piece) {
        // Outward means a growing coordinate for Upper and Right, and a shrinking one for Lower
        // and Left.
        const float outward = piece == Upper || piece == Right ? spread : -spread;
        travel(piece) = blend(travel(piece), preArmsPos[piece] + outward, Time::delta() * lsTime);
    }
}

float& Crosshair::travel(int piece)
{
    Rect& pixels = arms[piece]->pixels;
    return piece == Upper || piece == Lower ? pixels.y : pixels.x;
}

} // namespace kf
