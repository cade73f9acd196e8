/*
 * Turns the outcome of a match into lasting changes: lent guns go back, campaign levels open,
 * equipment wears and statistics and stars are stored. The functions keep no state of their own
 * and work on the profile and the managers in GameR. Campaign functions take the level that was
 * played, so they must run before the caller moves the manager's level on.
 */
#include "game/ui/match/MatchRecords.h"

#include "engine/platform/Log.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/services/Publisher.h"
#include "game/services/kit/GameManager.h"
#include "game/ui/match/MatchTally.h"
#include "game/ui/menu/dialogs/WpRecommend.h"

namespace kf {

namespace {

constexpr float threeStarAccuracy = 0.7f;
constexpr float twoStarAccuracy = 0.5f;

int mapIndex()
{
    // Map numbers count from 1, while the campaign records and leaderboards are indexed from 0.
    return GameR::mapManager->GetCurMapIndex() - 1;
}

void endTrial(GUNS gun, GUNS remembered, GUNS starter)
{
    WeaponManagerR& weapons = *GameR::weaponManager;
    // An active gun isn't on trial, so it stays equipped.
    if (weapons.weapon(gun).active)
        return;
    weapons.weapon(gun).tryGunWatchedAds = 0;
    weapons.EquipeGun(remembered == GUNS::NULL_ ? starter : remembered);
    // The sub gun is asked for after EquipeGun, so a lent gun that was just replaced isn't
    // selected again. This also holds when the trial was of a main gun.
    profile().setCurSelectedGun(weapons.getCurSelectedSubGun());
}

void wear(PropR& piece, std::string_view kind)
{
    if (piece.count <= 0)
        return;
    piece.setDamage(piece.damage - 1);
    Log::info("{}.getDamage():{}", kind, piece.damage);
    // `damage` counts down what the piece can still take. At a damage of 1 and a count of 2, this
    // match brings the damage to 0 and the count to 1.
    if (piece.damage <= 0)
        piece.setCount(piece.count - 1);
}

} // namespace

void MatchRecords::endGunTrials()
{
    endTrial(GameR::weaponManager->getCurSelectedSubGun(), WpRecommend::preSubGun, GUNS::M16);
    endTrial(GameR::weaponManager->getCurSelectedMainGun(), WpRecommend::preMainGun, GUNS::deagle);
}

void MatchRecords::advanceCampaign(int playedLevel)
{
    ModeManagerR& modes = *GameR::modeManager;
    // Takes a getter and a setter of ModeManagerR, so that three campaigns share one rule. With
    // level 4 as the highest open, a win on 4 opens 5 and a win on 2 changes nothing.
    const auto advance = [&](auto highestOpen, auto open) {
        const int highest = (modes.*highestOpen)(mapIndex());
        if (playedLevel >= highest)
            (modes.*open)(mapIndex(), highest + 1);
    };
    if (modes.curMode == GameMode::SniperMode)
        advance(&ModeManagerR::getSniperModeLevel, &ModeManagerR::setSniperModeLevel);
    else if (modes.curMode == GameMode::HostageRescue)
        advance(&ModeManagerR::getHostageRescueModeLevel, &ModeManagerR::setHostageRescueModeLevel);
    else if (modes.curMode == GameMode::BreakBomb)
        advance(&ModeManagerR::getBombBreakModeLevel, &ModeManagerR::setBombBreakModeLevel);
    else if (modes.curMode == GameMode::ZombieMode && playedLevel >= modes.zombieModeLevel)
        modes.SetZombieModeLevel(playedLevel + 1);
}

void MatchRecords::wearEquipment()
{
    wear(GameR::propManager->getCurSelectedArmor(), "armor");
    wear(GameR::propManager->getCurSelectedGloves(), "gloves");
}

void MatchRecords::recordStatistics(bool win, const MatchTally& tally)
{
    const GameMode mode = GameR::modeManager->curMode;
    // Sniper mode keeps kills only; zombie, hostage, bomb and mixed matches record nothing here.
    if (mode == GameMode::SniperMode)
        profile().addKillCount(tally.kills);
    else if (mode == GameMode::CompetitiveMode)
        profile().setCTJ(win, tally.kills, tally.headshots);
    else if (mode == GameMode::KnifeMode)
        profile().setKTJ(win, tally.kills, tally.headshots);
    else if (mode == GameMode::EliteMode)
        profile().setETJ(false, tally.kills, tally.headshots);
}

int MatchRecords::starsEarned()
{
    const GameMode mode = GameR::modeManager->curMode;
    if (mode == GameMode::SniperMode || mode == GameMode::EliteMode)
        return 0;
    const int hits = profile().shoothited;
    const int shots = profile().shootCount;
    // Without a shot this is 0/0, which gives NaN in floating point. Both comparisons below then
    // fail, leaving one star unless the mission was bloodless.
    const float accuracy = float(hits) / float(shots);
    Log::info("hits:{} shots:{} score:{}", hits, shots, accuracy);
    const bool bloodlessMission = hits == 0 && (mode == GameMode::HostageRescue || mode == GameMode::BreakBomb);
    // The limits are exclusive: 8 hits of 10 earn three stars, 7 of 10 two and 5 of 10 one. A
    // hostage or bomb mission without a hit gets three whatever the accuracy.
    return accuracy > threeStarAccuracy || bloodlessMission ? 3 : accuracy > twoStarAccuracy ? 2 : 1;
}

void MatchRecords::storeStars(int level, int stars)
{
    ModeManagerR& modes = *GameR::modeManager;
    if (modes.getStars(modes.curMode, mapIndex(), level) < stars)
        modes.setStars(modes.curMode, mapIndex(), level, stars);
}

void MatchRecords::submitCampaignLevel()
{
    const std::vector<std::string>& boards = Publisher::settings().leaderboards;
    // A map beyond the list has no board and submits nothing. The score is the sniper campaign's
    // highest open level, whatever mode was played.
    if (mapIndex() < std::ssize(boards))
        GameManager::submitScore(boards[mapIndex()], GameR::modeManager->getSniperModeLevel(mapIndex()));
}

} // namespace kf
