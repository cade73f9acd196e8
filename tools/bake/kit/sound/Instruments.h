#pragma once

#include "bake/kit/sound/Sound.h"

// The band that plays the music and the jingles.
namespace kf::bake::band {

Sound brass(float hertz, float seconds);
Sound strings(float hertz, float seconds);
/// Short, bitten strokes of the bow.
Sound staccato(float hertz, float seconds);
Sound bass(float hertz, float seconds);
Sound electricPiano(float hertz, float seconds);
Sound bell(float hertz, float seconds);
/// Clean; drive the whole part to make it electric.
Sound guitar(float hertz, float seconds);
Sound lead(float hertz, float seconds);

Sound kick();
Sound snare();
Sound hat();
Sound cymbal();
Sound warDrum(float hertz);

} // namespace kf::bake::band
