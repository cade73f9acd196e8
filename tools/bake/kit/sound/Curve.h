#pragma once

#include <functional>
#include <initializer_list>

namespace kf::bake {

/// A value that changes over the seconds of a sound: a pitch, a cut-off, a volume.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve(float constant);
    /// Straight lines between the keys, level before the first and after the last.
    Curve(std::initializer_list<Key> keys);

    /// Starts at `from` and has gone two thirds of the way to `to` after `time`.
    static Curve glide(float from, float to, float time);
    /// Swings evenly about `centre`.
    static Curve swing(float centre, float depth, float hertz);
    /// Drifts smoothly between the bounds, towards a new random value `hertz` times a second.
    static Curve wander(float low, float high, float hertz);

    float operator()(float time) const { return at(time); }
    Curve operator*(const Curve& other) const;

private:
    explicit Curve(std::function<float(float)> at) : at(std::move(at)) { }

    std::function<float(float)> at;
};

} // namespace kf::bake
