/*
 * Sets the global time scale: the keys are answered first, then a running clock eases towards slow
 * motion or normal speed.
 */
#include "game/player/body/TimeControl.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/player/body/FPSPlayer.h"

namespace kf {

void TimeControl::onStart()
{
    Time::setScale(1);
}

void TimeControl::onFrame()
{
    constexpr float changePerSecond = 3;
    constexpr float nearlyNormal = 0.95f;
    answerKeys();
    // A pause holds the scale at 0 until the key restores pausedTime, so no easing applies.
    if (Time::scale() <= 0)
        return;
    // On the way back to normal, the scale eases up to 0.95 and then jumps to 1.
    if (bulletTimeActive || Time::scale() < nearlyNormal)
        Time::setScale(
            moveTowards(Time::scale(), bulletTimeActive ? bulletTimeSpeed : 1, changePerSecond * Time::delta()));
    else
        Time::setScale(1);
}

void TimeControl::answerKeys()
{
    const KeyBindings& keys = rig.player->keys;
    if (Input::pressed(keys.pauseGame)) {
        const bool running = Time::scale() > 0;
        // Pausing in slow motion at 0.35 therefore resumes at 0.35.
        if (running)
            pausedTime = Time::scale();
        Time::setScale(running ? 0 : pausedTime);
    }
    if (Input::pressed(keys.enterBulletTime)) {
        bulletTimeActive = !bulletTimeActive;
        Audio::playAt(bulletTimeActive ? enterBulletTimeFx : exitBulletTimeFx, rig.camera->position());
    }
}

} // namespace kf
