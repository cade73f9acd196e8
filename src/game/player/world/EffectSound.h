#pragma once

#include "engine/audio/Audio.h"

namespace kf {

/// Loops a sound, heard alike everywhere, while the sound switch is on: the crystal's hum.
class EffectSound : public Component {
public:
    AudioClip shuijing;

private:
    void onStart() override;
    void onFrame() override;

    Ref<AudioSource> audio;
};

} // namespace kf
