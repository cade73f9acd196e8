/*
 * Publishes the menu's sound bank at creation, and during a match checks each frame whether the
 * ambience should run.
 */
#include "game/core/sound/GameSoundManager.h"

#include "engine/scene/Object.h"
#include "game/core/GameR.h"
#include "game/core/Tags.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/core/sound/GameSoundResR.h"

namespace kf {

void GameSoundManager::onCreate()
{
    GameR::gameSoundRes = Object::findWithTag(Tags::Games)->get<GameSoundResR>();
    gameAudio = object().add<AudioSource>();
    gameAudio->loop = true;
}

void GameSoundManagerPlay::onStart()
{
    gameAudio = object().add<AudioSource>();
}

void GameSoundManagerPlay::onFrame()
{
    // Once the source is idle during play, a clip is picked anew, so one that ends is followed by
    // another.
    if (!GameR::playing() || !GameR::bSound)
        gameAudio->stopPlaying();
    else if (!gameAudio->playing())
        gameAudio->play(SoundSwitch::anyOf(GameSoundResPlayR::gameSoundResPlayR->surroundings2));
}

} // namespace kf
