/*
 * Runs a sound's own clock with a mixer voice following it, and works out how loud and from where
 * the listener hears a place. The clock alone decides when a sound ends, so play goes the same way
 * with or without a device.
 */
#include "engine/audio/Playback.h"

#include "engine/scene/Object.h"

#include <algorithm>
#include <utility>

namespace kf {

void Playback::advance(float seconds, Voicing voicing)
{
    if (voicing.pitch <= 0)
        return silence();
    voicing.gain *= volume;
    // A clip of length 0 must not loop, or `fmod` below would give NaN.
    voicing.loop = voicing.loop && !oneShot && clip.length() > 0;

    // Starting at `played` lets a sound join in midway when the mixer arrives late.
    if (Mixer* mixer = Audio::mixer(); mixer && voice)
        mixer->adjust(voice, voicing);
    else if (mixer)
        voice = mixer->start(clip.file(), played, voicing);

    // At pitch 2, half a second moves the clock by 1; a looping 10-second clip at 9.5 then wraps
    // to 0.5.
    played += seconds * voicing.pitch;
    if (voicing.loop)
        played = std::fmod(played, clip.length());
    ended = played >= clip.length();
}

void Playback::silence()
{
    if (Mixer* mixer = Audio::mixer(); mixer && voice)
        mixer->stop(std::exchange(voice, 0));
}

Voicing heardFrom(Vec3 position, float minDistance, float maxDistance)
{
    const Ref<AudioListener> listener = AudioListener::current();
    if (!listener)
        return {};
    const Object& ears = listener->object();
    const Vec3 offset = glm::conjugate(ears.rotation()) * (position - ears.position());
    const float distance = glm::length(offset);
    // Keeps the divisor above 0 when both distances are equal. With 3 and 90, a distance of 46.5
    // gives a gain of 0.5.
    constexpr float Least = 0.01f;
    // A sound at the listener's feet leans to the front, or each small step would swing it from ear to ear.
    return {
        .gain = 1 - clamp01((distance - minDistance) / std::max(maxDistance - minDistance, Least)),
        .direction = offset + Axis::forward * std::max(minDistance - distance, 0.f),
    };
}

} // namespace kf
