#pragma once

#include "game/core/Order.h"
#include "game/core/sound/SoundSwitch.h"

namespace kf {

/// The menu's bank of interface sounds. It plays only while the sound switch is on.
class GameSoundResR : public Component {
public:
    static inline Ref<GameSoundResR> gameSoundRes;

    AudioClip button, kehuanBtn, menuSound, upgrade, buyBullet, back, equip, unlock, upgrading;

    void ButtonClick() { SoundSwitch::play(commonAudio, button); }
    /// For the buttons that lead into a match.
    void PlayButtonClick() { SoundSwitch::play(commonAudio, kehuanBtn); }
    void PlayUpgrading() { SoundSwitch::playIfIdle(commonAudio, upgrading); }
    void PlayBack() { SoundSwitch::play(commonAudio2, back); }
    void PlayEquip() { SoundSwitch::play(commonAudio2, equip); }
    void PlayUnlock() { SoundSwitch::play(commonAudio2, unlock); }
    void PlayUpgrade();
    void PlayBuyBullet() { SoundSwitch::play(commonAudio2, buyBullet); }

private:
    int order() const override { return Order::Services; }
    void onStart() override;
    void onDestroy() override;

    Ref<AudioSource> commonAudio, commonAudio2;
};

} // namespace kf
