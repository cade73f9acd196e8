#pragma once

#include "engine/assets/Files.h"

namespace kf {

/// A WAV file of 16-bit samples, mono or stereo.
struct Wav {
    int rate = 0;
    int channels = 1;
    /// Stereo samples alternate left and right.
    std::vector<std::int16_t> samples;

    /// Both take a path below the asset folder and throw AssetError. `seconds` reads only the header.
    static Wav load(std::string_view file);
    static float seconds(std::string_view file);

    Bytes encode() const;
};

} // namespace kf
