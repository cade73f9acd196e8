#pragma once

#include "engine/audio/Audio.h"

/// Playing that obeys the player's sound switch.
namespace kf::SoundSwitch {

/// Cuts off what the source was playing.
void play(Ref<AudioSource> source, AudioClip clip);
/// Lets what the source is playing finish, and plays nothing then.
void playIfIdle(Ref<AudioSource> source, AudioClip clip);
/// Any one of the clips, drawn only when the sound is on, so that a silent game draws nothing.
void playAny(Ref<AudioSource> source, const std::vector<AudioClip>& clips);
/// The same, drawn only when the source is idle too.
void playAnyIfIdle(Ref<AudioSource> source, const std::vector<AudioClip>& clips);
/// Any one of the clips; none if there are none.
AudioClip anyOf(const std::vector<AudioClip>& clips);

} // namespace kf::SoundSwitch
