#pragma once

namespace kf {

struct MatchTally;

/// What the end of a match does to the profile and the campaigns.
namespace MatchRecords {

/// Takes back the guns that were only lent.
void endGunTrials();
/// Opens the next level after a win on the highest open one.
void advanceCampaign(int playedLevel);
void wearEquipment();
void recordStatistics(bool win, const MatchTally& tally);
/// The stars of a win, by accuracy; 0 in the modes that give none.
int starsEarned();
/// Keeps the better of `stars` and what the level has.
void storeStars(int level, int stars);
void submitCampaignLevel();

} // namespace MatchRecords

} // namespace kf
