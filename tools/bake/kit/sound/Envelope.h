#pragma once

#include <functional>
#include <initializer_list>

namespace kf::bake {

/// A value that changes over the seconds of a sound: a pitch, a cut-off, a volume.
class Envelope {
public:
    struct Key {
        float time;
        float value;
    };

    Envelope(float constant);
    /// Straight lines between the keys, level before the first and after the last.
    Envelope(std::initializer_list<Key> keys);

    /// Starts at `from` and has gone two thirds of the way to `to` after `time`.
    static Envelope glide(float from, float to, float time);
    /// Swings evenly about `centre`.
    static Envelope swing(float centre, float depth, float hertz);
    /// Drifts smoothly between the bounds, towards a new random value `hertz` times a second.
    static Envelope wander(float low, float high, float hertz);

    float operator()(float time) const { return at(time); }
    Envelope operator*(const Envelope& other) const;

private:
    explicit Envelope(std::function<float(float)> at) : at(std::move(at)) { }

    std::function<float(float)> at;
};

} // namespace kf::bake
