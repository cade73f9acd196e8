#pragma once

#include "engine/audio/Audio.h"

namespace kf {

/// Makes the menu's sound bank known to the game.
class GameSoundManager : public Component {
    void onCreate() override;

    Ref<AudioSource> gameAudio;
};

/// Plays the map's ambience during play, while the sound switch is on.
class GameSoundManagerPlay : public Component {
    void onStart() override;
    void onFrame() override;

    Ref<AudioSource> gameAudio;
};

} // namespace kf
