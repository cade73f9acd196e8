/*
 * Drives one gangster. In each frame of play `playClip` keeps or draws the clip for his state,
 * `move` then acts on that choice, walking at the clip's speed, standing or firing, and
 * `takeQuotaPlace` brings waiting men into the fight. Setting a choice to `None` asks for a new
 * clip in the next frame, and a null `moveTarget` asks for a new goal in the same way. Hits and
 * finished reloads arrive as messages and change his state between these steps.
 */
#include "game/enemies/sniper/GangsterS.h"

#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/Layers.h"
#include "game/core/Messages.h"
#include "game/core/Tags.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/enemies/Combat.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/ui/match/GuidePlay.h"

namespace kf {

namespace {

using State = GangsterStateS;

constexpr float fullClip = 20;
constexpr float firstShotGunClip = 12;
constexpr float arrivalDistance = 1;
constexpr float coverTurnRate = 5;
constexpr float fightTurnRate = 10;
constexpr float clipRefreshOutOfPlay = 0.2f;
/// The first levels' gangsters are weak.
constexpr int lastEasyLevel = 2;

Ref<Object> randomOf(const Points& points)
{
    return points.empty() ? nullptr : Random::pick(points);
}

} // namespace

GangsterS::GangsterS()
{
    listen(Messages::ApplyHit, [this](bool head) { ApplyDamage(head); });
    listen(Messages::ReloadComplete, [this] { ReloadComplete(); });
}

void GangsterS::onCreate()
{
    man = object().get<NavAgent>();
    fireEffectParticleSystem = fireEffect->get<ParticleSystem>();
    drawGun();
    // Points that are already set are kept; the map's own only fill an empty list.
    if (gangsterPoints.empty())
        gangsterPoints = MapPoints::below(MapPoints::inArea(MapPoints::Free));
    if (hidePoints.empty())
        hidePoints = MapPoints::below(MapPoints::inArea(MapPoints::Hide));
    bfObj->materials.front().texture = Texture::load(Random::pick(outfits));
    drawNumbers();
}

void GangsterS::drawGun()
{
    gunType = GunType(Random::integer(0, 2));
    (hasRifle() ? shotGunObj : ak47Obj)->setActive(false);
    shootPos = hasRifle() ? ak47ShootPos : shotGunShootPos;
    bulletsPerClip = hasRifle() ? fullClip : firstShotGunClip;
}

void GangsterS::drawNumbers()
{
    const bool easy = GangsterManagerS::curSelectLevel <= lastEasyLevel;
    const float level = float(GangsterManagerS::curSelectLevel);
    const float leastForce = easy ? 2.5f : 5;
    defense = easy ? 1 : Random::real(std::max(1 - 0.05f * level, 0.2f), 1.1f);
    moveFight = Random::real(0.1f, std::min(0.02f * level + 0.1f, 0.5f));
    attackforce = Random::real(leastForce, std::min(0.2f * level + leastForce, 45.f));
    hitPlayRandom = Random::real(0.45f, std::min(0.015f * level + 0.45f, 0.8f));
}

void GangsterS::onFrame()
{
    // Out of play only the clip is refreshed, at intervals of 0.2 seconds; in play every frame
    // counts.
    if (!GameR::playing() && Time::now() - DoPlayTime < clipRefreshOutOfPlay)
        return;
    DoPlayTime = Time::now();
    // Has to precede `move`, which looks up the current choice: this replaces a `None`, for which
    // the tables have no entry.
    playClip();
    if (GameR::playing()) {
        move();
        takeQuotaPlace();
    }
}

void GangsterS::playClip()
{
    using namespace GangsterClips;
    const auto keep = [this]<class Choice>(Choice& choice, auto draw) {
        if (choice == Choice::None)
            choice = draw(gunType);
        playClip(of(choice));
    };
    switch (gState) {
    case State::Idle:
        return keep(gIdle, drawIdle);
    case State::ReadyFight:
        return keep(gReadyFight, drawReady);
    case State::Hide:
        return keep(gHide, drawSneak);
    case State::FindingPlayer:
        return keep(gFindingPlayer, drawSneak);
    case State::Fighting:
        return keep(gFighting, [this](GunType gun) {
            // He moves with the chance `moveFight`, and in any case while `bShootPlayer` is false.
            return drawFighting(gun, bLookDownMap, Random::value() < moveFight || !bShootPlayer);
        });
    case State::Reload:
        // `gFighting` outlasts the change to `Reload`, so the reload matches the stance he last
        // shot in.
        return playClip(of(reloadAfter(gFighting, gunType)));
    case State::Die:
        // The choice doubles as a flag, so the death clip and its message are sent once.
        if (gDie != DIE::None)
            return;
        playClip(of(gDie = drawDeath()));
        object().send(Messages::PlayerdDie);
    }
}

void GangsterS::playClip(const GangsterClip& clip)
{
    object().send(Messages::playAnimByName, clip.name);
}

void GangsterS::move()
{
    if (!playerObj)
        playerObj = Object::findWithTag(Tags::Player);
    if (!towardPlayer)
        towardPlayer = Object::findWithTag(Tags::TowardTo);
    if (!moveTarget)
        moveTarget = randomOf(Random::value() > 0.5f ? gangsterPoints : hidePoints);
    // The dead still pick where to go, but their agent went with their life.
    if (gState == State::Die)
        return;
    // Set again in each frame, because `faceThePlayer` puts it to 0.
    man->angularSpeed = Combat::pathTurnSpeed;

    switch (gState) {
    case State::Idle:
        return stroll();
    case State::ReadyFight:
        return man->halt();
    case State::Hide:
        return takeCover();
    case State::Fighting:
        return fight();
    case State::FindingPlayer:
        return search();
    case State::Reload:
    case State::Die:
        return;
    }
}

void GangsterS::stroll()
{
    const GangsterClip& clip = GangsterClips::of(gIdle);
    if (!clip.moves()) {
        if (standsLongEnough())
            gIdle = IDLE::None;
        return;
    }
    walkTo(moveTarget, clip.speed);
    if (arrived()) {
        // The rest clip has no speed, so from the next frame on he takes the branch above until
        // his time is up.
        gIdle = GangsterClips::drawRest(gIdle);
        moveTarget = nullptr;
        hold.start(2, 5.1f);
    }
}

void GangsterS::takeCover()
{
    if (!hideTarget)
        hideTarget = randomOf(hidePoints);
    walkTo(hideTarget, GangsterClips::of(gHide).speed);
    // The turn is tried only once he is within a metre of his goal, so he walks facing his way and
    // is ready when he has turned.
    if (glm::distance(object().position(), man->destination()) < arrivalDistance && faceThePlayer(coverTurnRate))
        gState = State::ReadyFight;
}

void GangsterS::fight()
{
    if (const GangsterClip& clip = GangsterClips::of(gFighting); clip.moves()) {
        walkTo(moveTarget, clip.speed);
        if (arrived())
            holdPosition(GangsterClips::drawStanding(gFighting));
    } else if (standsLongEnough()) {
        // `holdsFire` accepts `None`, so he can still fire in this frame; the next one draws a
        // clip.
        gFighting = FIGHTING::None;
    }
    const float shootTimeInterval = drawShotInterval();
    // By the clip he holds now, so that one who just arrived shoots with his standing clip at once.
    if (!GangsterClips::holdsFire(gFighting)) {
        faceThePlayer(fightTurnRate);
        fire(shootTimeInterval);
    }
}

void GangsterS::search()
{
    // Gives up a goal that he has not reached in time, and `move` picks another in the next frame.
    if (hold.runsOut(3, 5))
        moveTarget = nullptr;
    walkTo(moveTarget, GangsterClips::of(gFindingPlayer).speed);
    if (checkLineOfSight()) {
        gState = State::Fighting;
        // Chooses the fighting clip along with the state, so he stands and shoots instead of
        // drawing a fresh one.
        holdPosition(GangsterClips::drawStanding(gunType));
    }
    if (arrived())
        moveTarget = nullptr;
    // Drawn as in a fight, though a search fires no shot.
    drawShotInterval();
}

void GangsterS::takeQuotaPlace()
{
    // The quota matters only after a hit has set `CrossFire`.
    if (crossFireState != CrossFireState::CrossFire)
        return;
    if (hasFightingGCount < fightingGCount) {
        if (gState == State::Idle || gState == State::ReadyFight) {
            gState = State::Fighting;
            ++hasFightingGCount;
        }
    } else if (gState == State::Idle) {
        // With the quota full, idle men take cover. Those in `ReadyFight` stay there and join when
        // a place is free.
        gState = State::Hide;
    }
}

void GangsterS::walkTo(const Ref<Object>& point, float speed)
{
    man->speed = speed;
    // Undoes the halt of a standing clip. Without a point the agent keeps its former destination.
    man->resume();
    if (point)
        man->setDestination(point->position());
}

bool GangsterS::arrived() const
{
    return horizontalDistance(object().position(), man->destination()) < arrivalDistance;
}

void GangsterS::holdPosition(FIGHTING standing)
{
    gFighting = standing;
    moveTarget = nullptr;
    hold.start(5.1f, 10.1f);
}

bool GangsterS::standsLongEnough()
{
    man->halt();
    return hold.runsOut(5.5f, 10.5f);
}

bool GangsterS::faceThePlayer(float rate)
{
    // Stops the agent from steering his heading while `Combat::turn` does so.
    man->angularSpeed = 0;
    return towardPlayer && Combat::turn(object(), flattened(towardPlayer->position() - object().position()), rate);
}

// More than a test: a blocked line also puts him into `FindingPlayer`. A line that meets nothing
// counts as clear, and without `towardPlayer` the answer is false and the state stays.
bool GangsterS::checkLineOfSight()
{
    if (!towardPlayer)
        return false;
    // The line meets whatever has a body: the scenery, every hit box on the way, the dead's among them, and what is
    // thrown. The invisible walls, which only keep the player in, let it through.
    const auto hit = Physics::linecast(shotGunShootPos->position(), towardPlayer->position(),
                                       Layers::Shootable | maskOf(Layers::Player, Layers::Thrown));
    if (!hit || hit->object().tag() == Tags::Player)
        return true;
    gState = State::FindingPlayer;
    Log::info("noplayer{}", hit->object().tag());
    return false;
}

float GangsterS::drawShotInterval() const
{
    // Drawn anew every frame of a fight or a search, so a shot tends to come soon after the shortest interval.
    return hasRifle() ? Random::real(0.5f, 1.1f) : Random::real(0.8f, 1.5f);
}

void GangsterS::fire(float shootTimeInterval)
{
    // Zero means that no wait is running. The first call only starts the clock, so the first shot
    // comes an interval later.
    if (beginShootTime == 0)
        beginShootTime = Time::now();
    if (Time::now() - beginShootTime >= shootTimeInterval) {
        // A blocked shot leaves the clock running, so the time already waited still counts when he
        // sees the player again.
        if (!checkLineOfSight())
            return;
        shoot();
    }
    // Tested after the shot, so the one that empties the clip starts the reload in the same frame.
    if (bulletsPerClip <= 0) {
        gState = State::Reload;
        beginShootTime = 0;
        object().send(hasRifle() ? Messages::AK47ClipSound : Messages::GunClipSound);
    }
}

void GangsterS::shoot()
{
    // The effect must be at the muzzle before the tracer is drawn, since the tracer starts from
    // its position.
    fireEffect->setPosition(shootPos->position());
    fireEffect->setRotation(shootPos->rotation());
    fireEffectParticleSystem->play();
    const bool hit = Combat::attack(playerObj, hitPlayRandom, attackforce);
    Combat::showTracer(fireEffect->position(), towardPlayer->position(), hit, Combat::Miss::AcrossFirst);
    --bulletsPerClip;
    beginShootTime = Time::now();
    object().send(hasRifle() ? Messages::AK47ShootSound : Messages::GunShootSound);
}

void GangsterS::ReloadComplete()
{
    // A reload that ends after his death must not bring him back into the fight.
    if (gState == State::Die)
        return;
    // Both guns get 20 here, although a shot gun's first clip holds 12.
    bulletsPerClip = fullClip;
    gState = State::Fighting;
}

void GangsterS::ApplyDamage(bool head)
{
    // While a guide exists and `GuidedStep1` is false, hits leave him untouched.
    const bool inTutorial = GuidePlay::guidePlayScript && !GuidePlay::guidePlayScript->GuidedStep1();
    if (inTutorial || gState == State::Die)
        return;
    crossFireState = CrossFireState::CrossFire;
    if (gState != State::Fighting && Random::value() > 0.5f)
        gState = State::Fighting;
    // Counted before the damage, so the reward in `die` includes the fatal hit.
    ++hitedCount;
    gBlood -= Combat::hitDamage(head) * defense;
    if (gBlood > 0)
        Combat::showWound(gBlood);
    else
        die(head);
}

void GangsterS::die(bool head)
{
    gBlood = 0;
    if (head)
        Combat::praiseHeadShot();
    GamePlayR::gameSoundResPlay->PlayMoneyTake();
    Combat::payReward(hitedCount);
    Combat::becomeCorpse(object());
    // Reads the state before it becomes `Die`, since a place in the quota is given back only from
    // `Fighting` or `Reload`.
    if (gState == State::Fighting || gState == State::Reload)
        --hasFightingGCount;
    gState = State::Die;
    GamePlayR::gameSoundResPlay->PlayGDie();
    GangsterManagerS::gangsterManagerScript->reportKill(head);
}

} // namespace kf
