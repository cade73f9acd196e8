#pragma once

#include "bake/kit/sound/Sound.h"

namespace kf::bake {

struct Speaker {
    /// An eSpeak NG voice, such as "en-us+m3".
    const char* voice;
    /// From 0 to 100.
    int pitch = 50;
    int wordsPerMinute = 170;
};

/// Throws if the voice is not installed.
Sound speak(const Speaker& speaker, std::string_view words);
/// Through a field radio, from the click of its key to the hiss of its release.
Sound overRadio(const Sound& speech);
/// Called out across a yard.
Sound shouted(const Sound& speech);

/// The first two resonances of a man's mouth.
struct Vowel {
    float first, second;
};

namespace Vowels {
inline constexpr Vowel ah{760, 1180}, eh{560, 1750}, uh{600, 1150}, oh{480, 820}, oo{320, 720};
}

/// A wordless voice: a grunt, a scream, a roar.
struct Cry {
    float seconds;
    /// The pitch that it climbs to before it falls away.
    float hertz;
    Vowel from, to;
    /// From a clear note at 0 to a growl at 1.
    float rasp = 0.3f;
    /// The throat, against a man's.
    float size = 1;
    /// From all voice at 0 to all breath at 1.
    float breath = 0.25f;
};

Sound cry(const Cry& cry);

} // namespace kf::bake
