/*
 * Ends a match, books its results once and runs the game-over panel. EndMatch stores the outcome
 * and calls ShowGameOver, which closes the play screens and goes through OverResultUI back to
 * ShowOverWait. There bookMatch updates the records before the panel appears. `ended` lets a match
 * end only once and `booked` lets it pay only once; reopenMatch clears both so that the match can
 * end again. The panel's buttons then reload the scene, leave for the menu or open ads and offers.
 */
#include "game/ui/match/OverUI.h"

#include "engine/platform/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Tween.h"
#include "game/core/GameManagerR.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/Saturated.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/ZelbrookADsController.h"
#include "game/services/kit/GameManager.h"
#include "game/services/kit/RewardItem.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/match/MatchRecords.h"
#include "game/ui/match/MatchTally.h"
#include "game/ui/match/OfferCards.h"
#include "game/ui/match/OverResultUI.h"
#include "game/ui/match/PlayRateFps1.h"
#include "game/ui/match/PlayUI.h"
#include "game/ui/match/ProgressUI.h"
#include "game/ui/match/QDT.h"
#include "game/ui/menu/dialogs/DefenseUI.h"
#include "game/ui/menu/dialogs/GetMsg.h"

namespace kf {

namespace {

constexpr int videoRewardFactor = 5;
constexpr float secondsPerStar = 1;
/// The delayed calls that show the stars, one to a star.
constexpr std::array<std::string_view, 3> starCalls{"star1", "star2", "star3"};

bool won()
{
    return GameR::gameManager->bWin;
}

bool inZombieMode()
{
    return GameR::modeManager->curMode == GameMode::ZombieMode;
}

} // namespace

OverUI::OverUI()
{
    BtnClick::route(GameState::QGAMEOVER, *this, [this] { ResponseQOverBtn(); });
}

void OverUI::EndMatch(bool win, int reason)
{
    if (matchEnded())
        return;
    GameR::gameManager->SetbGameOver(true);
    // The outcome must be stored before ShowGameOver, which reads it back through won().
    GameR::gameManager->SetbWin(win);
    overUIScript->ShowGameOver(reason);
}

void OverUI::abandonMatch()
{
    // Marks the match as ended without showing or booking anything; a later ShowGameOver returns
    // at once.
    ended = true;
}

void OverUI::reopenMatch()
{
    ended = booked = false;
    GameR::gameManager->SetbGameOver(false);
    qOver->setActive(false);
}

void OverUI::ShowGameOver(int why)
{
    if (std::exchange(ended, true))
        return;
    // Dialogs close before the state is set, so a state that one of them sets while closing
    // doesn't last.
    Dialog::dismissAll();
    AudioManager::Instance->PlayMenu();
    GameR::gameManager->setPlayCount(GameR::gameManager->PlayCount() + 1);
    reason = why;
    GameR::SetGameState(GameState::QGAMEOVER);
    PlayUI::playUIScript->ShowPlay(false);
    DefenseUI::result = won() ? 0 : 1;
    OverResultUI::overResultUIScript->Show(true, won(), reason);
}

void OverUI::ShowOverWait()
{
    GameR::SetGameState(GameState::QGAMEOVER);
    // The panel can be shown again for the same match, but coins, wear and statistics must not be
    // booked twice.
    if (!std::exchange(booked, true))
        bookMatch();
    qOver->setActive(true);
    qOver->getInChildren<Tween>()->replay();
    PlayRateFps1::playRateScript->showIfDue();
    ZelbrookADsController::Instance()->ShowSmartBanner();
}

void OverUI::bookMatch()
{
    MatchRecords::endGunTrials();
    // This must come before ShowQOver, which raises the manager's level after a win. A win on
    // level 3 shows "L3", opens level 4 if 3 was the highest, stores the stars for 3 and only then
    // sets the level to 4.
    showTitleAndAdvanceCampaign();
    MatchRecords::wearEquipment();
    ShowQOver();
    // Saving comes last, so that it covers the changes of all the steps above.
    Prefs::save();
}

void OverUI::showTitleAndAdvanceCampaign()
{
    result->text = won() ? "YOU WIN!" : reason == timeUp ? "TIME UP" : "YOU FAIL";
    result->color = won() ? winColor : reason == timeUp ? timeUpColor : failColor;
    const int* played = MatchTally::playedLevel();
    // A mixed match keeps no figures, and its loss leaves the level row as it stood.
    if (won() || MatchTally::current())
        levelObj->setActive(played != nullptr);
    nextLevelBtn->setActive(won() && played);
    if (!played)
        return;
    level->text = (inZombieMode() ? "L:" : "L") + toText(*played);
    if (won())
        MatchRecords::advanceCampaign(*played);
}

void OverUI::ShowQOver()
{
    GameR::gameManager->AddYDCount();
    QDT::qdt->ShowResult(true, won());
    // Stars of an earlier result, shown or still pending, go before new ones are scheduled.
    hideStars();
    GameR::gameManager->ClearEffect();
    starBg->setActive(won());
    if (!won())
        GamePlayR::gameSoundResPlay->PlayLost();
    PlayUI::playUIScript->ShowPlay(false);

    const std::optional<MatchTally> tally = MatchTally::current();
    if (!tally)
        return;
    // Coins are paid after a loss too; only a match without a tally pays nothing.
    showFiguresAndPay(*tally);
    MatchRecords::recordStatistics(won(), *tally);
    if (!won())
        return;
    const int earned = MatchRecords::starsEarned();
    showStars(earned);
    if (tally->level) {
        MatchRecords::storeStars(*tally->level, earned);
        // From here on the manager holds the next level, which NextLevelBtn relies on and
        // RestartBtn takes back.
        ++*tally->level;
    }
}

void OverUI::showFiguresAndPay(const MatchTally& tally)
{
    kills->text = toText(tally.kills);
    headShots->text = toText(tally.headshots);
    // Whole seconds, rounded down: a match of 75.9 seconds shows 75.
    time->text = toText(int(Time::now() - tally.playTime));
    reward->text = toText(GameManagerR::rewardCoins);
    profile().addCoins(GameManagerR::rewardCoins);
}

void OverUI::showStars(int count)
{
    const std::array<void (OverUI::*)(), starCalls.size()> calls{&OverUI::star1, &OverUI::star2, &OverUI::star3};
    // The count must not exceed the three calls. Two stars appear after 1 and 2 seconds, each
    // under a name by which hideStars can cancel it.
    for (int i = 0; i < count; ++i)
        after(starCalls[i], float(i + 1) * secondsPerStar, [this, call = calls[i]] { (this->*call)(); });
}

void OverUI::hideStars()
{
    // Pending calls are cancelled as well, or a star could still appear after the hiding.
    for (const std::string_view call : starCalls)
        cancel(call);
    for (const Ref<Object>& star : stars)
        star->setActive(false);
}

void OverUI::ResponseQOverBtn()
{
    const std::string name = BtnClick::btnname;
    if (name == "RestartBtn") {
        // Booking a win has moved the level on, from 3 to 4 for example, so a replay steps back to
        // 3. After a loss it never moved, and in zombie mode a restart keeps the raised level.
        if (int* played = MatchTally::playedLevel(); played && won() && !inZombieMode())
            --*played;
        playAgain();
    } else if (name == "NextLevelBtn") {
        // The level was already raised when the win was booked, so a reload is enough.
        playAgain();
    } else if (name == "MenuBtn") {
        AdsManager::ShowBanner();
        hideStars();
        ProgressUI::progressUIScript->returnToMenu();
    } else if (name == "RateBtn") {
        GameManager::RateGame();
    } else if (name == "ShareBtn") {
        GameManager::ShareOther();
    } else if (name == "RankBtn") {
        MatchRecords::submitCampaignLevel();
        GameManager::ShowLeaderboardsRequested();
    } else if (name == "MoreBtn") {
        AdsManager::ShowFullAds([] { AdsManager::ShowAdsKw(); }, true);
    } else if (name == "GetFreeCoins") {
        AdsManager::ShowRewardAds(RewardItem::RewardX10Coins);
    } else if (name == "WpReco") {
        openOffer(*wpRecommend2);
    }
}

void OverUI::playAgain()
{
    AdsManager::HideBanner();
    profile().blood = PlayerR::fullBlood;
    qOver->setActive(false);
    // Reloads the scene that is already active; a replay and the next level differ only in the
    // level that the manager holds.
    Scenes::load(Scenes::activeIndex());
}

void OverUI::Reward()
{
    // The video's coins come on top of those paid at booking: a reward of 200 brings 1000 more.
    // Multiplying in 64 bits keeps a large reward from overflowing before `saturated` returns an
    // int.
    const int coins = saturated(std::int64_t(GameManagerR::rewardCoins) * videoRewardFactor);
    profile().addCoins(coins);
    GetMsg::getMsgScript->Show(true, Good::Coin, coins);
}

} // namespace kf
