#pragma once

#include <string>

/// The game's intents and its calls to the game services. Those that leave the game spare the player the interstitial
/// on the way back, except `OpenGooglePlay` and `OpenPrivacyPolicy`.
namespace kf::U3dCall {

/// The game's own store page.
void RateGame();
/// The store page of a package.
void OpenGooglePlay(const std::string& package);
void OpenDownload(const std::string& package);
/// Whether that application is installed.
bool ChecakPacakge(const std::string& package);
void ShareOther();
void ShowMoreGames();
void OpenPrivacyPolicy();

void submitScore(const std::string& leaderboard, int score);
void ShowLeaderboardsRequested();
void unlockAchievement(const std::string& achievement);
void ShowAchievementsRequested();

} // namespace kf::U3dCall
