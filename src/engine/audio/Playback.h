#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"

namespace kf {

/// One clip on its way from start to end. It keeps its own clock, and has a voice follow it while there is a mixer.
class Playback {
public:
    Playback(AudioClip clip, float volume, bool oneShot) : clip(clip), oneShot(oneShot), volume(volume) { }

    /// Moves the clock on, and brings the voice into line. At pitch 0 both stand still. A voice is left to play out
    /// its last samples when the clock ends.
    void advance(float seconds, Voicing voicing);
    /// Takes the voice away; the next `advance` finds another.
    void silence();

    float time() const { return played; }
    bool finished() const { return ended; }

    AudioClip clip;
    bool oneShot;

private:
    float volume;
    float played = 0;
    bool ended = false;
    Mixer::Ticket voice = 0;
};

/// A sound at `position` as the listener hears it: fading evenly between the two distances.
Voicing heardFrom(Vec3 position, float minDistance, float maxDistance);

namespace Audio {
/// Null while the game runs silent.
Mixer* mixer();
} // namespace Audio

} // namespace kf
