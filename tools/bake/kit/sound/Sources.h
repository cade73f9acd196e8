#pragma once

#include "bake/kit/sound/Sound.h"

// Where sounds start. Chance comes from `Random`, whose stream is the same on every run.
namespace kf::bake {

Sound sine(float seconds, const Envelope& hertz);
Sound saw(float seconds, const Envelope& hertz);
Sound square(float seconds, const Envelope& hertz);
Sound noise(float seconds);
/// Sparse clicks, so many a second: gravel, sparks, debris.
Sound crackle(float seconds, const Envelope& density);

/// A puff of noise about a pitch, which falls to a third every `decay`.
Sound burst(float hertz, float decay, float resonance = 1);
/// A low note that drops onto its pitch: the weight of a blow.
Sound thump(float hertz, float decay);
/// Air or cloth in motion: a swell of noise that slides between two pitches.
Sound swish(float seconds, float fromHertz, float toHertz);
/// A struck body that rings at these multiples of its pitch, the higher ones more softly and briefly.
Sound struck(float hertz, float decay, std::initializer_list<float> modes);
Sound metal(float hertz, float decay);
Sound wood(float hertz, float decay);
Sound bubble(float hertz);

/// Takes of `make` scattered over that many seconds, at differing volumes.
Sound scattered(float seconds, int count, const std::function<Sound()>& make);

} // namespace kf::bake
