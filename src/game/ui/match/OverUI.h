#pragma once

#include "engine/scene/Object.h"
#include "game/core/Order.h"

#include <array>

namespace kf {

class Label;
class WpRecommend2;
struct MatchTally;

/// Ends a match: books it, pays for it and shows its result.
class OverUI : public Component {
public:
    /// The reason of a match that ran out of time or lost its crystal; every other end has 0.
    static constexpr int timeUp = 1;

    static inline Ref<OverUI> overUIScript;

    Ref<Object> qOver, levelObj, nextLevelBtn, starBg;
    Ref<Label> result, kills, headShots, time, reward, level;
    std::array<Ref<Object>, 3> stars;
    Ref<WpRecommend2> wpRecommend2;
    Color winColor = Colors::green, timeUpColor = Colors::red, failColor = Colors::grey;

    /// Sets the outcome and shows it, unless the match has ended already.
    static void EndMatch(bool win, int reason);
    static bool matchEnded() { return overUIScript && overUIScript->ended; }

    OverUI();

    /// For a caller that has set the outcome. Only the first call of a match counts.
    void ShowGameOver(int reason);
    /// Opens the result panel. However often it is called, a match is booked and paid once.
    void ShowOverWait();
    void ResponseQOverBtn();
    /// The grant of the extra-coins video.
    void Reward();

    /// The player leaves: nothing can end the match any more, and it has no outcome.
    void abandonMatch();
    /// After a revive the match can end again.
    void reopenMatch();

private:
    int order() const override { return Order::MatchScreens; }
    void onCreate() override { overUIScript = this; }

    void bookMatch();
    void showTitleAndAdvanceCampaign();
    void ShowQOver();
    void showFiguresAndPay(const MatchTally& tally);
    /// The first `count` stars appear one by one, a second apart.
    void showStars(int count);
    void star1() { stars[0]->setActive(true); }
    void star2() { stars[1]->setActive(true); }
    void star3() { stars[2]->setActive(true); }
    void hideStars();
    void playAgain();

    int reason = -1;
    bool ended = false;
    bool booked = false;
};

} // namespace kf
