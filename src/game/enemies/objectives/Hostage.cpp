/*
 * Runs a hostage as a small state machine that is animated in the late frame. The Rescued message
 * only selects Up; the rising clip then runs until HLocomotion calls StandComplete(), which sets
 * bRescued. From then on follow() chooses Stand or Walk by the distance to the player. The cries
 * for help are a chain of timers, which ends when one fires after bRescued is set.
 */
#include "game/enemies/objectives/Hostage.h"

#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/core/GameManagerR.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/Tags.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/enemies/modes/HostageRescueModeManager.h"

namespace kf {

namespace {

constexpr float followDistance = 2;
constexpr float goInterval = 2;

void say(AudioClip words, const Object& speaker)
{
    if (GameR::bSound)
        Audio::playAt(words, speaker.position());
}

} // namespace

Hostage::Hostage()
{
    listen(Messages::Rescued, [this] { Rescued(); });
}

void Hostage::onCreate()
{
    hLocomotion = HLocomotion(*object().get<Animator>(), *this);
    hostageNav = object().get<NavAgent>();
    player = Object::findWithTag(Tags::Player);
    cryLater();
}

void Hostage::onLateFrame()
{
    // After a game over he still moves and animates; in any other pause of play he is halted.
    if (!GameR::playing() && !GameR::gameManager->bGameOver)
        return hostageNav->halt();
    if (bRescued)
        follow();
    animate();
}

void Hostage::Rescued()
{
    // One who already follows is set following again by his next frame.
    roleState = HostageRoleState::Up;
}

void Hostage::StandComplete()
{
    roleState = HostageRoleState::Stand;
    bRescued = true;
    HostageRescueModeManager::hostageRescueModeManager->CheckHostage();
    say(GamePlayR::gameSoundResPlay->GetThanks(), object());
}

void Hostage::cryLater()
{
    after(Random::real(2, 4.5f), [this] { PlayHelpMe(); });
}

void Hostage::PlayHelpMe()
{
    if (bRescued)
        return;
    say(GamePlayR::gameSoundResPlay->GetHelpMe(), object());
    cryLater();
}

void Hostage::follow()
{
    hostageNav->setDestination(player->position());
    // With 2 left to go he stands, with 2.1 he walks.
    const bool close = hostageNav->remainingDistance() <= followDistance;
    if (close)
        hostageNav->halt();
    else
        hostageNav->resume();
    roleState = close ? HostageRoleState::Stand : HostageRoleState::Walk;
}

void Hostage::animate()
{
    switch (roleState) {
    case HostageRoleState::Up:
        return hLocomotion.DoUp();
    case HostageRoleState::Down:
        return hLocomotion.DoDown();
    case HostageRoleState::Walk:
        sayGo();
        return hLocomotion.DoWalk();
    case HostageRoleState::Stand:
        // Standing rearms the shared "go" for whichever hostage walks next.
        bPlayGo = false;
        return hLocomotion.DoStand();
    }
}

void Hostage::sayGo()
{
    // Someone must have stood since the last "go", and more than 2 seconds must have passed. A
    // second hostage who sets off in the same frame therefore stays silent.
    if (bPlayGo || Time::now() - playGoTime <= goInterval)
        return;
    GamePlayR::gameSoundResPlay->PlayGo();
    playGoTime = Time::now();
    bPlayGo = true;
}

} // namespace kf
