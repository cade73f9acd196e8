#pragma once

#include "game/enemies/EnemyAudio.h"

namespace kf {

/// A gunman's shots and reloads. He always fires with the same take.
class GangsterSoundControllerNew : public Component {
public:
    GangsterSoundControllerNew();

protected:
    /// Plays the clip and calls the next step of the reload `delay` seconds later; with the sound off, neither.
    void playThen(AudioClip clip, std::string_view step, float delay, std::function<void()> next);

    EnemyAudio gAudio;

private:
    void onStart() override;

    void M4a1ClipSound();
    void M4a1ClipOutSound();
    void M4a1ClipInSound();
    void AK47ClipSound();
    void AK47ClipInSound();

    AudioClip m4a1ShootClip;
    AudioClip ak47ShootClip;
};

} // namespace kf
