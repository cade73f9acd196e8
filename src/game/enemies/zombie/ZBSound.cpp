/*
 * Gives a zombie its roars and its death, each roar setting the timer for the next. Each frame it
 * watches for the zombie's death, then plays the cry and the explosion and removes the object of
 * any but a boss.
 */
#include "game/enemies/zombie/ZBSound.h"

#include "engine/math/Random.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/enemies/zombie/ZombieQ.h"

namespace kf {

void ZBSound::onCreate()
{
    zombieQ = object().get<ZombieQ>();
    for (EnemyAudio* voice : {&zombieAudio, &zombieAttackAudio, &zombieHitedAudio})
        voice->addTo(object());
    // Must follow the lookup of the zombie, whose roarTime sets the delay.
    roarLater();
}

void ZBSound::onFrame()
{
    if (bDeath || !zombieQ->dead())
        return;
    ZombieDieSound();
    GamePlayR::gameSoundResPlay->PlayZExplosion();
    if (zombieQ->zmb != ZMB::Boss)
        object().destroy();
}

void ZBSound::roarLater()
{
    after(Random::real(zombieQ->roarTime.x, zombieQ->roarTime.y), [this] { ZombieSound(); });
}

void ZBSound::ZombieSound()
{
    // Silent from then on, even once the sound is back. A boss's corpse stays, and roars on.
    if (!GameR::bSound)
        return;
    zombieAudio.playAnyIfIdle(zombieSound);
    roarLater();
}

void ZBSound::ZombieDieSound()
{
    if (!GameR::bSound)
        return;
    // Played by the shared bank rather than by the zombie's own voices, since its object may be
    // destroyed in this same frame.
    GamePlayR::gameSoundResPlay->PlayZDie(SoundSwitch::anyOf(zombieDie));
    bDeath = true;
}

} // namespace kf
