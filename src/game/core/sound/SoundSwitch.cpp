/*
 * Checks the global sound flag before a clip reaches its source, so callers need not test it
 * themselves. The random variants draw through `anyOf` only after their checks have passed.
 */
#include "game/core/sound/SoundSwitch.h"

#include "engine/math/Random.h"
#include "game/core/GameR.h"

namespace kf {

void SoundSwitch::play(Ref<AudioSource> source, AudioClip clip)
{
    if (GameR::bSound)
        source->play(clip);
}

void SoundSwitch::playIfIdle(Ref<AudioSource> source, AudioClip clip)
{
    if (GameR::bSound && !source->playing())
        source->play(clip);
}

void SoundSwitch::playAny(Ref<AudioSource> source, const std::vector<AudioClip>& clips)
{
    if (GameR::bSound)
        source->play(anyOf(clips));
}

void SoundSwitch::playAnyIfIdle(Ref<AudioSource> source, const std::vector<AudioClip>& clips)
{
    if (GameR::bSound && !source->playing())
        source->play(anyOf(clips));
}

AudioClip SoundSwitch::anyOf(const std::vector<AudioClip>& clips)
{
    // An empty list has nothing to pick from, so it gives a default clip.
    return clips.empty() ? AudioClip() : Random::pick(clips);
}

} // namespace kf
