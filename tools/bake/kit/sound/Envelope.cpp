/*
 * Turns constants, key lists and formulas into functions of time in seconds. Each function
 * captures what it needs by value, so envelopes can be copied, multiplied and kept after their
 * inputs are gone.
 */
#include "bake/kit/sound/Envelope.h"

#include "engine/math/Math.h"
#include "engine/math/Random.h"

#include <vector>

namespace kf::bake {

using Function = std::function<float(float)>;

Envelope::Envelope(float constant) : at([constant](float) { return constant; }) { }

Envelope::Envelope(std::initializer_list<Key> list)
{
    // The keys are copied because the list's array doesn't outlive the call. They must be in order
    // of time, and there must be at least one.
    at = [keys = std::vector(list)](float time) {
        for (std::size_t next = 1; next < keys.size(); ++next) {
            const Key &a = keys[next - 1], &b = keys[next];
            if (time < b.time)
                return blend(a.value, b.value, (time - a.time) / (b.time - a.time));
        }
        return keys.back().value;
    };
}

Envelope Envelope::glide(float from, float to, float time)
{
    // glide(4200, 900, 0.07) is at about 2114 after 0.07 s, with 37% of the way left. `time` must
    // not be 0.
    return Envelope(Function([=](float now) { return to + (from - to) * std::exp(-now / time); }));
}

Envelope Envelope::swing(float centre, float depth, float hertz)
{
    return Envelope(Function([=](float now) { return centre + depth * std::sin(2 * Pi * hertz * now); }));
}

Envelope Envelope::wander(float low, float high, float hertz)
{
    // Drawn once, so asking for the same time again gives the same value; the drift repeats after
    // 256 / hertz seconds.
    std::vector<float> stops(256);
    for (float& stop : stops)
        stop = Random::real(low, high);
    return Envelope(Function([=](float now) {
        const auto stop = std::size_t(now * hertz);
        const float part = now * hertz - float(stop);
        // The easing is level at each stop, so the drift has no kinks.
        return blend(stops[stop % stops.size()], stops[(stop + 1) % stops.size()], part * part * (3 - 2 * part));
    }));
}

Envelope Envelope::operator*(const Envelope& other) const
{
    return Envelope(Function([a = at, b = other.at](float now) { return a(now) * b(now); }));
}

} // namespace kf::bake
