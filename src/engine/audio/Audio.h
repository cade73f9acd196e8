#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <span>

namespace kf {

/// A sound file, or none. Cheap to copy; playing none does nothing.
class AudioClip {
public:
    AudioClip() = default;
    /// The file `path`.wav, such as "Audio/menubg". Throws AssetError.
    static AudioClip load(std::string_view path);

    explicit operator bool() const { return data; }
    bool operator==(const AudioClip&) const = default;
    /// The last piece of its path.
    std::string_view name() const;
    float length() const;

    struct Data;

private:
    Data* data = nullptr;
};

/// Plays clips. Its clock is the engine's real time, with or without a sound device. It stops when it stops running.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// Heard from its object, fading evenly between the two distances; otherwise the same from everywhere.
    bool positional = false;
    float minDistance = 3;
    float maxDistance = 90;

    /// Goes on after a pause of the same clip; otherwise starts `clip` from its beginning.
    void play();
    /// Sets `clip` and starts it from its beginning.
    void play(AudioClip newClip);
    /// Plays over whatever else this source is playing.
    void playOneShot(AudioClip shot, float volumeScale = 1);
    void pause();
    void stopPlaying();
    /// One-shots count.
    bool playing() const;
    /// Seconds into `clip`.
    float time() const;
};

/// The ears: positional sounds are heard from its object.
class AudioListener : public Component { };

namespace Audio {

enum class Device { None, Speakers, Loopback };

/// Plays a clip to its end at a place in the world.
void playAt(AudioClip clip, Vec3 position, float volume = 1);

/// For the host. If the device cannot be opened the game runs silent.
void open(Device device);
void close();
/// Holds all sound while the game is out of sight.
void setSuspended(bool suspended);
/// With the loopback device: fills `stereo` with the next samples of the mix, at 44100 Hz.
void renderLoopback(std::span<float> stereo);
/// Called by the engine, once a frame.
void update();

} // namespace Audio

} // namespace kf
