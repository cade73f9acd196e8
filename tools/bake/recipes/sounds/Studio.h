#pragma once

#include "bake/kit/sound/Sources.h"

namespace kf::bake {

/// The balance of the whole mix: how loud each kind of sound is in its file.
namespace Level {
constexpr float Explosion = -11;
constexpr float Roar = -19;
constexpr float Voice = -21;
constexpr float Signal = -23;
constexpr float Handling = -27;
constexpr float Button = -28;
constexpr float Ambience = -30;
constexpr float Step = -34;
} // namespace Level

/// Records one-shot sounds under their names.
struct Studio {
    const Output& output;

    void record(std::string_view name, float level, const Sound& sound) const;
    /// Records `name1` and up. `make` is given a factor near 1, another for each take, to tune it by.
    void takes(std::string_view name, int count, float level, const std::function<Sound(float)>& make) const;
};

/// Gun metal snapping into place. The lower, the heavier.
Sound clack(float hertz);
/// Gear and clothing on the move.
Sound rustle(float seconds);
Sound splash(float seconds);
/// A bolt drawn back and run home, in about half a second.
Sound workBolt(float hertz);

void recordGuns(const Studio& studio);
void recordReloads(const Studio& studio);
void recordImpacts(const Studio& studio);
void recordVoices(const Studio& studio);
void recordSignals(const Studio& studio);
void recordAmbiences(const Studio& studio);

} // namespace kf::bake
