#pragma once

#include "game/core/sound/SoundSwitch.h"

namespace kf {

/// The match's bank of interface, combat and radio sounds. It plays only while the sound switch is on. During play it
/// adds radio chatter, and a heartbeat when the player is badly hurt.
class GameSoundResPlayR : public Component {
public:
    static inline Ref<GameSoundResPlayR> gameSoundResPlayR;

    AudioClip button, dryFire, drinkMedical, switchSlight, warning, outStar, win, win1, lost, lost1, cBtn, zExplosion;
    AudioClip back, go, defuse, goodone, nextWave, grenadeWarn, heart_beatSound, moneytake;
    AudioClip m4clipin, m4clipout, ak47Clipin, ak37Clipout;
    std::vector<AudioClip> die, hit, nices, surroundings2, helpmes, thanks, ambiences, radio, ricochets;
    std::vector<AudioClip> m4shoot, ak47Shoot;
    /// Four, which are played to and fro.
    std::vector<AudioClip> footStepClips;

    void ButtonClick() { SoundSwitch::play(commonAudio, button); }
    void SwitchShotSound() { SoundSwitch::play(commonAudio, switchSlight); }
    void DrinkMedkitSound() { SoundSwitch::play(commonAudio, drinkMedical); }
    void DryFire() { SoundSwitch::playIfIdle(commonAudio, dryFire); }
    void PlayBack() { SoundSwitch::play(commonAudio, back); }
    void PlayRicochet();
    void footStep();

    void PlayNiceSound() { SoundSwitch::playAny(niceAudio, nices); }
    void PlayWin() { SoundSwitch::play(niceAudio, win); }
    void PlayWin1() { SoundSwitch::play(niceAudio, win1); }
    void PlayLost() { SoundSwitch::play(niceAudio, lost); }
    void PlayLost1() { SoundSwitch::play(niceAudio, lost1); }

    void PlayHit() { SoundSwitch::playAnyIfIdle(hitAudio, hit); }
    void PlayWarning() { SoundSwitch::playIfIdle(hitAudio, warning); }
    void PlayContinue() { SoundSwitch::play(hitAudio, cBtn); }

    void PlayGDie() { SoundSwitch::playAnyIfIdle(dieAudio, die); }
    void PlayZDie(AudioClip c) { SoundSwitch::playIfIdle(dieAudio, c); }
    void PlayOutStar() { SoundSwitch::playIfIdle(dieAudio, outStar); }

    void PlayZExplosion() { SoundSwitch::play(commonAudio2, zExplosion); }
    void PlayGo() { SoundSwitch::playIfIdle(commonAudio2, go); }
    void PlayDefuse() { SoundSwitch::playIfIdle(commonAudio2, defuse); }
    void PlayGoodOne() { SoundSwitch::play(commonAudio2, goodone); }
    void PlayMoneyTake() { SoundSwitch::play(commonAudio2, moneytake); }
    void PlayNextWave() { SoundSwitch::play(commonAudio2, nextWave); }

    void PlayRadio() { SoundSwitch::playAny(radioAudio, radio); }

    /// For the hostage to play itself, so they do not look at the switch.
    AudioClip GetThanks() const { return SoundSwitch::anyOf(thanks); }
    AudioClip GetHelpMe() const { return SoundSwitch::anyOf(helpmes); }

private:
    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;

    void keepUpChatter();

    Ref<AudioSource> commonAudio, commonAudio2, footStepAudio, niceAudio, hitAudio, dieAudio, heart_beatSoundAudio,
        radioAudio;
    /// 0 before the first frame of play.
    float PlayRadioTime = 0;
    /// The next footstep clip, and the way it moves through the list.
    int index = 0;
    int st = 1;
};

} // namespace kf
