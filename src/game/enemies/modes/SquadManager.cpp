/*
 * Divides a wave among fighting, patrolling and hiding. Quotas are drawn once for the wave's size,
 * and each role pass then compares them with a census and moves living enemies into the open
 * places. It also spawns the gunmen for the modes built on it.
 */
#include "game/enemies/modes/SquadManager.h"

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "game/enemies/gunman/Terrorist.h"

namespace kf {

namespace {

/// Lets the largest whole number be drawn at all.
constexpr float quotaMargin = 0.1f;

void drawQuota(int& quota, float most, int room)
{
    if (room > 0)
        quota = int(Random::real(1, std::min(most, float(room)) + quotaMargin));
}

// Only a change of state takes up a place; an enemy already in `alreadyThere` is left as he is.
void fillPlace(Role& enemy, RoleState state, RoleState alreadyThere, int& taken)
{
    if (enemy.roleState == alreadyThere)
        return;
    enemy.ChangeRoleState(state);
    ++taken;
}

} // namespace

void SquadManager::drawQuotas(int ai, int waveSize)
{
    // With skill 20 and a wave of 5 the limit is 3. If 2 fight and 3 patrol, no room is left and
    // the hiding quota is not drawn.
    const float most = std::min(float(ai) * 0.1f + 1, float(waveSize));
    fightingGCount = int(Random::real(1, most));
    drawQuota(randomWalkGCount, most, waveSize - fightingGCount);
    drawQuota(hideGCount, most, waveSize - fightingGCount - randomWalkGCount);
}

Terrorist& SquadManager::spawnGunman(Vec3 position) const
{
    // One even draw decides both the template list and the type, so the model and its type agree.
    const bool m4 = Random::integer(0, 2) == 0;
    Object& copy = Random::pick(m4 ? gangsterM4 : gangsterAK47).instantiate(position, Quat());
    Terrorist& gunman = *copy.get<Terrorist>();
    gunman.SetGType(m4 ? GType::GTM4 : GType::GTAK47);
    Role::targetThePlayer();
    return gunman;
}

// `census` is a copy that serves as the running count of places taken in this pass.
void SquadManager::assignRoles(std::span<const Ref<Role>> squad, Census census, RoleState fightingState) const
{
    for (const Ref<Role>& enemy : squad) {
        if (!enemy || enemy->dead())
            continue;
        // Fighting is filled first, so an open place there can pull in a patroller. His old place
        // still counts as taken until a later census.
        if (census.fighting < fightingGCount)
            fillPlace(*enemy, fightingState, RoleState::Fighting, census.fighting);
        else if (census.randomWalk < randomWalkGCount)
            fillPlace(*enemy, RoleState::RandomWalk, RoleState::RandomWalk, census.randomWalk);
        else if (census.hide < hideGCount)
            fillPlace(*enemy, RoleState::Hide, RoleState::Hide, census.hide);
    }
}

void SquadManager::logRoles(const Census& census)
{
    Log::info("localFightingGCount:{} localRandomWalkGCount:{} localHideGCount:{}", census.fighting, census.randomWalk,
              census.hide);
}

} // namespace kf
