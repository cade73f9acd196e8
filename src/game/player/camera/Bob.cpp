/*
 * Computes the head bob and leaves it in the camera kick, which applies it to the view. Both axes
 * run a sine wave with advance() and smooth the offset with damp(). The vertical one also uses the
 * end of each wave to time the footsteps.
 */
#include "game/player/camera/Bob.h"

#include "engine/scene/Time.h"
#include "game/player/camera/CameraKick.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/player/movement/Footsteps.h"

namespace kf {

namespace {

constexpr float smoothingTime = 0.1f;

/// Tells whether the phase came round.
bool run(float& phase, float radiansPerSecond)
{
    phase += radiansPerSecond * Time::delta();
    if (phase <= 2 * Pi)
        return false;
    // Subtracting a turn instead of zeroing keeps the overshoot: 6.4 goes on from about 0.117, so
    // the rhythm does not drift with the frame rate.
    phase -= 2 * Pi;
    return true;
}

} // namespace

float Bob::totalAxes() const
{
    const FPSRigidBodyWalker& walker = *rig.walker;
    // Off the ground, the axes count only with some sideways input. Inputs of 0.7 and 0.7 add up
    // to 1.4 and are clamped to 1.
    const bool striding = walker.inputX != 0 || walker.grounded;
    return striding ? clamp01(std::abs(walker.inputX) + std::abs(walker.inputY)) : 0;
}

bool Bob::advance()
{
    if (totalAxes() == 0) {
        // The next walk starts its wave from 0, and standing reports no footstep.
        timer = waveslice = 0;
        return false;
    }
    waveslice = std::sin(timer);
    // Kept while the wave stands at 0, so a player who stops keeps the last stride's offset until he walks again.
    if (waveslice != 0)
        translateChange = waveslice * bobbingAmount * totalAxes();
    const float ahead = std::abs(rig.walker->inputY);
    // Forward input sets the pace once it exceeds 0.1, otherwise sideways input does. A speed of
    // 12 at an input of 0.5 runs 6 radians a second, about one wave a second.
    return run(timer, bobbingSpeed * (ahead > 0.1f ? ahead : std::abs(rig.walker->inputX)));
}

float Bob::damp(float target)
{
    return dampOrg = smoothDamp(dampOrg, target, dampVelocity, smoothingTime, Time::delta());
}

void HorizontalBob::onFrame()
{
    if (Time::delta() <= 0)
        return;
    advance();
    rig.kick->dampOriginX = damp(waveslice != 0 ? translateChange : 0);
}

void VerticalBob::onFrame()
{
    if (Time::delta() <= 0)
        return;
    if (advance() && !rig.walker->noClimbingSfx)
        rig.footsteps->FootstepSfx();
    // Standing swaps the wave for the slow breathing offset; damp() hides the jump between them.
    rig.kick->dampOriginY = damp(rig.walker->stance.midPos + (waveslice != 0 ? translateChange : idleYBob()));
    rock();
}

float VerticalBob::idleYBob() const
{
    return std::sin(Time::now() * 1.25f) * (rig.walker->water.swimming ? 0.05f : 0.015f);
}

void VerticalBob::rock()
{
    const Vec3 target = Vec3(waveslice * pitchingAmount, 0, std::sin(timerRoll) * rollingAmount) * totalAxes();
    // At full input, one roll to both sides lasts for two vertical waves, and so for two
    // footsteps.
    const bool cameRound = run(timerRoll, bobbingSpeed / 2);
    if (totalAxes() == 0 || (cameRound && !rig.walker->grounded))
        timerRoll = 0;
    Vec3& angles = rig.kick->bobAngles;
    // Axis 1, the yaw, is not bobbed.
    for (const int axis : {0, 2})
        angles[axis] = smoothDamp(angles[axis], target[axis], anglesVelocity[axis], smoothingTime, Time::delta());
}

} // namespace kf
