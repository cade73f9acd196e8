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
    /// Its path below the asset folder.
    std::string_view file() const;

private:
    struct Data;

    const Data* data = nullptr;
};

class Playback;

/// Plays clips. Its clock is the engine's real time, with or without a sound device. It stops when it stops running.
class AudioSource : public Component {
public:
    static constexpr float defaultMinDistance = 3;
    static constexpr float defaultMaxDistance = 90;

    AudioSource();
    ~AudioSource() override;

    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    /// Heard from its object, fading evenly between the two distances; otherwise the same from everywhere.
    bool positional = false;
    float minDistance = defaultMinDistance;
    float maxDistance = defaultMaxDistance;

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

    /// For `Audio::update`: moves every source that has something to play on by that much real time.
    static void advanceAll(float seconds);

private:
    void onEnable() override;
    void onDisable() override { stopPlaying(); }

    void begin(AudioClip sound, float volumeScale, bool oneShot);
    void advance(float seconds);

    std::vector<Playback> playbacks;
    bool paused = false;
    bool listed = false;
};

/// The ears: positional sounds are heard from its object.
class AudioListener : public Component {
public:
    /// The running listener that was enabled last.
    static Ref<AudioListener> current();

private:
    void onEnable() override;
};

namespace Audio {

enum class Device { None, Speakers, Loopback };

/// Plays a clip to its end at a place in the world.
void playAt(AudioClip clip, Vec3 position, float volume = 1);

/// For the host. Speakers are opened in the background and join in when ready; without them the game runs silent.
void open(Device device);
void close();
/// Holds all sound while the game is out of sight.
void setSuspended(bool suspended);
/// With the loopback device: fills `stereo` with the next samples of the mix, at 44100 Hz.
void renderLoopback(std::span<float> stereo);
/// Forgets the sound files that are not being played.
void releaseUnused();
/// Called by the engine, once a frame.
void update();
/// Closes the device and forgets the listeners, as a new process has none.
void reset();

} // namespace Audio

} // namespace kf
