/*
 * Saves one-shot sounds and supplies noises that several recipes share. Recording trims the sound
 * before saving it, so a sound that needs its silence or its exact length must be saved directly
 * instead.
 */
#include "Studio.h"

#include "engine/math/Random.h"

#include <fmt/core.h>

namespace kf::bake {

void Studio::record(std::string_view name, float level, const Sound& sound) const
{
    sound.trimmed().save(output, name, level);
}

void Studio::takes(std::string_view name, int count, float level, const std::function<Sound(float)>& make) const
{
    // The count must not exceed these four factors. The first is 1, so take 1 is the sound as
    // designed; numbers in the names start at 1.
    constexpr float Tunings[] = {1, 0.89f, 1.12f, 0.95f};
    for (int take = 0; take < count; ++take)
        record(fmt::format("{}{}", name, take + 1), level, make(Tunings[take]));
}

Sound clack(float hertz)
{
    // A light tick, then the real impact 13 ms later. For 900 Hz the tick is at 3150, and the
    // impact joins 2160, 900 and 200.
    return mix({
        {burst(hertz * 3.5f, 0.003f), 0.45f},
        {burst(hertz * 2.4f, 0.007f, 0.6f), 1, 0.013f},
        {metal(hertz, 0.018f), 0.7f, 0.013f},
        {wood(hertz / 4.5f, 0.016f), 0.55f, 0.013f},
    });
}

Sound rustle(float seconds)
{
    const Sound buckles = crackle(seconds, 90).bandpass(4200, 5).faded(seconds / 3, seconds / 3);
    return mix({{swish(seconds, 900, 1900).shaped(Envelope::wander(0.3f, 1, 35))}, {buckles, 0.4f}});
}

Sound splash(float seconds)
{
    // The band rises from 700 to 2800 Hz, so the body of water gives way to spray.
    const Sound water =
        noise(seconds).bandpass(Envelope::glide(700, 2800, seconds / 3)).shaped(Envelope::wander(0.2f, 1, 60));
    const Sound drops = scattered(seconds * 0.8f, 9, [] { return bubble(Random::real(450, 1600)); });
    return mix({{water.decayed(seconds / 3, 0.025f)}, {drops, 0.35f, 0.03f}, {bubble(170), 0.5f}});
}

} // namespace kf::bake
