/*
 * Builds the band's voices by layering simple sources and then filtering and shaping the mix.
 * Pitched voices take a frequency and a length, and several render a little more than `seconds`,
 * so notes placed end to end overlap. Their filters mostly start bright and glide darker. The
 * drums have fixed lengths and mix a body with a burst or noise.
 */
#include "bake/kit/sound/Instruments.h"

#include "bake/kit/sound/Sources.h"

namespace kf::bake::band {
namespace {

/// Three players, not quite in tune with one another.
Sound section(float seconds, const Envelope& hertz, float spread)
{
    // At 440 Hz and a spread of 0.003 the other two play 441.32 and 438.68 Hz. They enter 3 and 7
    // ms late and quieter, so the three don't start as one.
    return saw(seconds, hertz)
        .add(saw(seconds, hertz * (1 + spread)), 0.003f, 0.6f)
        .add(saw(seconds, hertz * (1 - spread)), 0.007f, 0.6f);
}

Envelope vibrato(float hertz)
{
    // A swing of 0.4% either way: 1.76 Hz at 440 Hz.
    return Envelope::swing(hertz, hertz * 0.004f, 5.3f);
}

} // namespace

Sound brass(float hertz, float seconds)
{
    // The cut-off is a multiple of the pitch, so high and low notes keep the same colour: at 220
    // Hz it goes from 264 up to 1760, then down to 1210 and 770. The last key lies past 0.3 s
    // however short the note, which keeps the keys in order.
    const Envelope blown{{0, hertz * 1.2f}, {0.07f, hertz * 8}, {0.3f, hertz * 5.5f}, {seconds + 0.4f, hertz * 3.5f}};
    const Sound players = section(seconds + 0.08f, vibrato(hertz) * Envelope::glide(0.97f, 1, 0.025f), 0.003f);
    return players.lowpass(blown, 0.9f).faded(0.025f, 0.12f);
}

Sound strings(float hertz, float seconds)
{
    return section(seconds + 0.35f, vibrato(hertz), 0.005f).lowpass(2800).faded(0.3f, 0.45f);
}

Sound staccato(float hertz, float seconds)
{
    return section(seconds + 0.08f, hertz, 0.006f).lowpass(Envelope::glide(4200, 900, 0.07f)).decayed(0.09f, 0.006f);
}

Sound bass(float hertz, float seconds)
{
    const Sound growl = saw(seconds, hertz).lowpass(Envelope::glide(1400, 330, 0.09f), 1.3f);
    return mix({{growl, 1}, {sine(seconds, hertz), -0.5f}})
        .shaped(Envelope::glide(1, 0.6f, 0.15f))
        .faded(0.004f, 0.03f);
}

Sound electricPiano(float hertz, float seconds)
{
    const Sound tine = mix({{struck(hertz, 0.9f, {1, 2.002f}), 1}, {struck(hertz * 3, 0.2f, {1, 2.34f}), 0.2f}});
    return tine.lasting(seconds + 0.1f).shaped(Envelope::swing(0.85f, 0.15f, 4.6f)).faded(0.003f, 0.12f);
}

Sound bell(float hertz, float seconds)
{
    // Longer notes ring longer, 0.37 for half a second, and even the shortest get 0.12.
    const float ring = 0.12f + seconds * 0.5f;
    return mix({{struck(hertz, ring, {1}), 1}, {struck(hertz * 2, ring / 2, {1, 2, 2.7f}), 0.45f}});
}

Sound guitar(float hertz, float seconds)
{
    // Filter and decay both scale with the note's length, which must be above 0 because glide
    // divides by it.
    return section(seconds, hertz, 0.002f).lowpass(Envelope::glide(3000, 500, seconds)).decayed(seconds * 0.7f, 0.002f);
}

Sound lead(float hertz, float seconds)
{
    const Envelope bent = vibrato(hertz) * Envelope::glide(0.95f, 1, 0.02f);
    // The saw is half a percent sharp, so it beats against the square.
    const Sound tone = square(seconds + 0.03f, bent).add(saw(seconds + 0.03f, bent * 1.005f), 0, 0.7f);
    return tone.lowpass(Envelope::glide(4500, 2300, 0.2f), 1.2f).faded(0.006f, 0.06f);
}

Sound kick()
{
    return mix({{thump(54, 0.075f).driven(1.8f), 1}, {burst(2800, 0.004f), 0.3f}});
}

Sound snare()
{
    return mix({{struck(185, 0.04f, {1, 1.6f, 2.3f}), 0.7f}, {burst(3200, 0.055f, 0.45f), 1}}).driven(1.5f);
}

Sound hat()
{
    return mix({{burst(9000, 0.018f, 1.2f), 1}, {metal(3150, 0.015f).highpass(6000), 0.3f}});
}

Sound cymbal()
{
    return mix({{noise(2.4f).highpass(3800).decayed(0.5f), 1}, {metal(1230, 0.4f).highpass(3000), 0.25f}});
}

Sound warDrum(float hertz)
{
    // The first two layers follow `hertz`; the burst stays put.
    return mix(
        {{thump(hertz, 0.16f), 1}, {struck(hertz * 1.6f, 0.1f, {1, 1.34f, 1.83f}), 0.5f}, {burst(700, 0.02f), 0.5f}});
}

} // namespace kf::bake::band
