#pragma once

#include "engine/math/Math.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kf {

/// How one sound is to be heard.
struct Voicing {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    /// Where it comes from, in the listener's own space.
    Vec3 direction = Axis::forward;
};

/// The sound device and its pool of voices. Nothing that it knows flows back into play.
class Mixer {
public:
    /// Names one use of a voice. Once that voice has gone to another sound, it names nothing.
    using Ticket = std::uint64_t;

    /// Null if there is no such device. Slow, and safe on any thread.
    static std::unique_ptr<Mixer> openSpeakers();
    static std::unique_ptr<Mixer> openLoopback();
    ~Mixer();

    /// Reads the file the first time it is played. With every voice busy, takes the one that is nearest its end.
    Ticket start(std::string_view file, float fromSecond, const Voicing& voicing);
    void adjust(Ticket ticket, const Voicing& voicing);
    void stop(Ticket ticket);
    void setSuspended(bool suspended);
    /// Forgets the files that no voice is playing.
    void releaseUnused();
    /// For the loopback device.
    void render(std::span<float> stereo);

private:
    struct Device;
    struct Buffer {
        unsigned name = 0;
        float seconds = 0;
    };
    struct Voice {
        unsigned source = 0;
        unsigned buffer = 0;
        Ticket ticket = 0;
        float seconds = 0;
        bool loop = false;

        float secondsLeft() const;
    };

    explicit Mixer(std::unique_ptr<Device> opened);

    const Buffer& bufferOf(std::string_view file);
    Voice& spareVoice();
    Voice* find(Ticket ticket);

    std::unique_ptr<Device> device;
    std::vector<Voice> voices;
    std::map<std::string, Buffer, std::less<>> buffers;
};

} // namespace kf
