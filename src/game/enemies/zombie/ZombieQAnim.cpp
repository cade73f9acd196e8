/*
 * Plays the clip that the zombie's role asks for by name, and ties damage to the clips. Requests
 * arrive through the zombie's callback; a flinch blocks them until it ends, and its end is
 * reported back by message. In a fighting state each new start of the clip deals one blow.
 */
#include "game/enemies/zombie/ZombieQAnim.h"

#include "engine/animation/ClipPlayer.h"
#include "game/core/Messages.h"
#include "game/enemies/zombie/ZBSound.h"
#include "game/enemies/zombie/ZombieQ.h"

namespace kf {

void ZombieQAnim::onCreate()
{
    clips = object().get<ClipPlayer>();
    zombieQ = object().get<ZombieQ>();
    zbSound = object().get<ZBSound>();
    clips->stopPlaying();
    // Clips end by themselves unless looped below; the end of a flinch or an attack is noticed by
    // nothing playing.
    clips->wrapMode = WrapMode::Once;
    zombieQ->callback = [this](std::string_view name) { playAnimByName(name); };
}

void ZombieQAnim::onFrame()
{
    if (!bHited || clips->playing())
        return;
    // Cleared before the message, because its listener changes the state, and a clip requested in
    // answer would otherwise be dropped.
    bHited = false;
    object().send(Messages::HitedComplete);
}

void ZombieQAnim::playAnimByName(std::string_view name)
{
    if (bHited)
        return;
    // Requests refused during a flinch are not recorded here, so they still count as changed when
    // repeated afterwards.
    const bool changed = std::exchange(preAimName, name) != name;
    if (name.starts_with("hited")) {
        clips->play(name);
        bHited = true;
    } else if (name.starts_with("death")) {
        // Asked for again, the death clip does not restart.
        if (changed)
            clips->crossFade(name);
    } else if (!changed && clips->playing()) {
        // Lets a running clip finish. An attack that has ended passes this test and strikes again,
        // so one run of the clip makes one blow.
        return;
    } else if (attacking()) {
        strike(name);
    } else {
        Log::info("{}, {}", object().name, name);
        clips->state(name).wrapMode = WrapMode::Loop;
        clips->crossFade(name);
    }
}

bool ZombieQAnim::attacking() const
{
    const RoleState state = zombieQ->roleState;
    return state == RoleState::Fighting || state == RoleState::FightingDestroyObj || state == RoleState::FightingEggObj;
}

void ZombieQAnim::strike(std::string_view clip)
{
    // Against the decoy the clip and sound play, but no damage is dealt.
    if (zombieQ->roleState == RoleState::Fighting)
        zombieQ->ApplyDamagePlayer();
    else if (zombieQ->roleState == RoleState::FightingDestroyObj)
        zombieQ->ApplyDamageCrystal();
    clips->state(clip).wrapMode = WrapMode::Once;
    clips->crossFade(clip);
    zbSound->ZombieAttackSound();
}

} // namespace kf
