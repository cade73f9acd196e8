#pragma once

#include "game/enemies/EnemyAudio.h"

namespace kf {

class ZombieQ;

/// A zombie's voice. Once it has given the death cry it removes the zombie, unless that is a boss.
class ZBSound : public Component {
public:
    /// Roars.
    std::vector<AudioClip> zombieSound;
    std::vector<AudioClip> zombieAttack;
    std::vector<AudioClip> zombieDie;
    AudioClip hited;

    void ZombieAttackSound() const { zombieAttackAudio.playAnyIfIdle(zombieAttack); }
    void ZombieHitedSound() const { zombieHitedAudio.playIfIdle(hited); }

private:
    void onCreate() override;
    void onFrame() override;

    void roarLater();
    void ZombieSound();
    void ZombieDieSound();

    EnemyAudio zombieAudio;
    EnemyAudio zombieAttackAudio;
    EnemyAudio zombieHitedAudio;
    Ref<ZombieQ> zombieQ;
    bool bDeath = false;
};

} // namespace kf
