#pragma once

#include "engine/scene/Object.h"
#include "game/core/sound/SoundSwitch.h"

namespace kf {

/// One of an enemy's voices: a source at his place that obeys the game's sound switch.
class EnemyAudio {
public:
    void addTo(Object& enemy)
    {
        source = enemy.add<AudioSource>();
        source->positional = true;
    }

    /// In place of what it is playing.
    void play(AudioClip clip) const { SoundSwitch::play(source, clip); }
    /// Only if it is silent.
    void playIfIdle(AudioClip clip) const { SoundSwitch::playIfIdle(source, clip); }
    /// Any one of the clips, drawn only when it plays.
    void playAny(const std::vector<AudioClip>& clips) const { SoundSwitch::playAny(source, clips); }
    void playAnyIfIdle(const std::vector<AudioClip>& clips) const { SoundSwitch::playAnyIfIdle(source, clips); }
    /// Its clip began no more than `seconds` ago.
    bool justStarted(float seconds) const { return source->playing() && source->time() <= seconds; }

private:
    Ref<AudioSource> source;
};

} // namespace kf
