/*
 * Checks `GameR::bSound` every frame, so switching the sound off or on takes effect in the middle
 * of a scene.
 */
#include "game/player/world/EffectSound.h"

#include "engine/scene/Object.h"
#include "game/core/GameR.h"

namespace kf {

void EffectSound::onStart()
{
    audio = object().add<AudioSource>();
    audio->loop = true;
}

void EffectSound::onFrame()
{
    if (!GameR::bSound)
        audio->stopPlaying();
    else if (!audio->playing())
        audio->play(shuijing);
}

} // namespace kf
