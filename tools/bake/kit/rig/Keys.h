#pragma once

#include "engine/math/Math.h"

#include <initializer_list>
#include <vector>

namespace kf::bake {

/// How a value travels to a key: from rest to rest, evenly, gathering speed, or losing it.
enum class Ease { Smooth, Linear, In, Out };

constexpr float eased(Ease ease, float t)
{
    t = clamp01(t);
    switch (ease) {
    case Ease::Smooth:
        return t * t * (3 - 2 * t);
    case Ease::In:
        return t * t;
    case Ease::Out:
        return t * (2 - t);
    default:
        return t;
    }
}

/// A sine that repeats when `turns` grows by 1.
inline float wave(float turns)
{
    return std::sin(2 * Pi * turns);
}

inline float between(float a, float b, float t)
{
    return blend(a, b, t);
}
inline Vec3 between(Vec3 a, Vec3 b, float t)
{
    return blend(a, b, t);
}
inline Pose between(const Pose& a, const Pose& b, float t)
{
    return {blend(a.position, b.position, t), slerp(a.rotation, b.rotation, t), blend(a.scale, b.scale, t)};
}

/// A value through time, for any type that has a `between`. It holds still before its first key and after its last.
template <class T>
class Keys {
public:
    struct Key {
        float time;
        T value;
        Ease arrival = Ease::Smooth;
    };

    /// At least one key, in order of time.
    Keys(std::initializer_list<Key> keys) : keys(keys) { }

    float length() const { return keys.back().time; }

    T operator()(float time) const
    {
        for (std::size_t i = 1; i < keys.size(); ++i) {
            const Key &from = keys[i - 1], &to = keys[i];
            if (time < to.time)
                return between(from.value, to.value, eased(to.arrival, (time - from.time) / (to.time - from.time)));
        }
        return keys.back().value;
    }

private:
    std::vector<Key> keys;
};

} // namespace kf::bake
