/*
 * Carries out the shared steps of a fight: working out damage, showing hits, booking rewards,
 * attacking, turning and winning. It keeps no state of its own and works on the enemy passed in
 * and on global managers, which must be set before these functions run. An attack and its tracer
 * are separate calls: the result of `attack` is what `showTracer` needs to decide whether to
 * scatter the shot.
 */
#include "game/enemies/Combat.h"

#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Time.h"
#include "game/core/GameManagerR.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/GameResR.h"
#include "game/core/Messages.h"
#include "game/core/PlayerR.h"
#include "game/core/Tags.h"
#include "game/core/campaign/Numerical.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/ui/match/OverUI.h"
#include "game/ui/match/QDT.h"

namespace kf::Combat {

namespace {

constexpr float headShotFactor = 2;
constexpr float missSpread = 0.8f;
constexpr float facingTolerance = 0.1f;
constexpr int winReason = 0;

// Looks again each frame, so a revive that reopens the match lets the win through. With the match
// still open, it does not wait at all.
Routine winOnceOpen()
{
    while (OverUI::matchEnded())
        co_await Wait::nextFrame();
    OverUI::EndMatch(true, winReason);
}

/// From 0 up to 360, as the engine reads a yaw.
float headingOf(const Object& enemy)
{
    const Vec3 forward = enemy.forward();
    // The arguments are x then z, so 0 is along +z and +x is 90. Facing -x gives -90, which the
    // next line turns into 270.
    const float heading = degrees(std::atan2(forward.x, forward.z));
    return heading < 0 ? heading + 360 : heading;
}

} // namespace

float hitDamage(bool head)
{
    return GameR::weaponManager->GetCurSelectWeapon().attackPower() * (head ? headShotFactor : 1);
}

void showWound(float blood)
{
    QDT::qdt->showEnemyBlood(blood / fullHealth);
    GamePlayR::gameSoundResPlay->PlayHit();
}

void praiseHeadShot()
{
    QDT::qdt->ShowHeadShot();
    GamePlayR::gameSoundResPlay->PlayNiceSound();
}

int bookReward(int hitedCount)
{
    const int reward = NumericalZombieModeManager::rewardCoins(hitedCount);
    GameManagerR::rewardCoins += reward;
    return reward;
}

// Goes through `bookReward`, so the coins paid here count towards the match's total as well.
void payReward(int hitedCount)
{
    const int reward = bookReward(hitedCount);
    profile().addCoins(reward);
    QDT::qdt->ShowCoins(reward);
}

void becomeCorpse(Object& enemy)
{
    QDT::qdt->showEnemyBlood(0);
    enemy.setTag(Tags::GangstersDeath);
    // A man who leant to look up or down at the player would fall into the ground or lie above it.
    enemy.setRotation(lookRotation(flattened(enemy.forward())));
    // An enemy may have no agent. One that is there is halted before it is destroyed.
    if (const Ref<NavAgent> agent = enemy.get<NavAgent>()) {
        agent->halt();
        agent->destroy();
    }
}

bool attack(const Ref<Object>& player, float hitChance, float force)
{
    // The draw is made even without a player, and the result reports the draw alone. A true result
    // therefore does not prove that anyone was hurt.
    const bool hit = Random::value() <= hitChance;
    if (hit && player)
        player->send(Messages::ApplyDamage, force);
    return hit;
}

void showTracer(Vec3 muzzle, Vec3 target, bool hit, Miss order)
{
    if (!hit) {
        // The references only settle which axis takes the first random number. Both offsets lie
        // between -0.8 and 0.8, and z is left alone.
        float& first = order == Miss::HeightFirst ? target.y : target.x;
        float& second = order == Miss::HeightFirst ? target.x : target.y;
        first += Random::real(-missSpread, missSpread);
        second += Random::real(-missSpread, missSpread);
    }
    GamePlayR::gameRes->lineEf.instantiate(muzzle, lookRotation(target - muzzle));
}

bool turn(Object& enemy, Vec3 direction, float rate, Heading change)
{
    const float before = headingOf(enemy);
    enemy.setRotation(slerp(enemy.rotation(), lookRotation(direction), rate * Time::delta()));
    const float after = headingOf(enemy);
    // Judges by how far he turned in this frame, not by the angle still left. From 359.95 to 0.02
    // the wrapped change is 0.07, within the tolerance, while the plain one is 359.93 and fails.
    return std::abs(change == Heading::Wrapped ? deltaAngle(before, after) : after - before) <= facingTolerance;
}

void win(Component& owner)
{
    owner.start(winOnceOpen());
}

} // namespace kf::Combat
