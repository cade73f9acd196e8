/*
 * Gives the menu's sounds two audio sources at start and publishes the component through a static
 * reference, so a clip on one source does not cut off the other.
 */
#include "game/core/sound/GameSoundResR.h"

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "game/core/GameR.h"

namespace kf {

void GameSoundResR::PlayUpgrade()
{
    if (GameR::bSound)
        Log::info("PlayUpgrade");
    SoundSwitch::play(commonAudio2, upgrade);
}

void GameSoundResR::onStart()
{
    gameSoundRes = this;
    commonAudio = object().add<AudioSource>();
    commonAudio2 = object().add<AudioSource>();
}

void GameSoundResR::onDestroy()
{
    Log::info("GameSoundResR Destroy");
    GameR::gameSoundRes = nullptr;
}

} // namespace kf
