#pragma once

#include "engine/audio/Audio.h"

/// Playing that obeys the player's sound switch.
namespace kf::SoundSwitch {

/// Cuts off what the source was playing.
void play(Ref<AudioSource> source, AudioClip clip);
/// Lets what the source is playing finish, and plays nothing then.
void playIfIdle(Ref<AudioSource> source, AudioClip clip);
/// Any one of the clips; none if there are none.
AudioClip anyOf(const std::vector<AudioClip>& clips);

} // namespace kf::SoundSwitch
