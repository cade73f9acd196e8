#pragma once

#include "engine/scene/Object.h"
#include "game/core/Order.h"

namespace kf {

class Label;
class Slider;
class Tween;

/// The messages that come and go over the heads-up display. Each hides itself after a fixed time.
class QDT : public Component {
public:
    static inline Ref<QDT> qdt;

    /// The health of the last enemy hit, in the normal and in the older controller's scoped view.
    Ref<Slider> enemyBlood, enemyBloodS;
    /// Each is on the banner that it moves.
    Ref<Tween> headShot, rounds, warning, levelTween;
    Ref<Label> roundCount, level;
    /// Has a tween on its object.
    Ref<Label> wave;
    /// Rises in its parent, which is measured in pixels.
    Ref<Label> coinsLabel;
    Ref<Slider> breakBombSlider, rescueHostageSlider;

    void ShowRounds(std::string text);
    void ShowWarning();
    void ShowHeadShot();
    /// The level being played; nothing in a mode without levels.
    void ShowLevel();
    void ShowLevel(bool show, int number);
    /// From 0 to 1; 0 hides the bar.
    void showEnemyBlood(float value);
    void ShowCoins(int coins);
    void ShowAddBlood() { showRising("+HP"); }

    /// A bar that fills and then tells the bomb or the hostage; interrupted play leaves it standing, unfilled.
    void ShowBreakBomb(bool show, Ref<Object> bomb = nullptr);
    void ShowRescueHostage(bool show, Ref<Object> hostage = nullptr);

    /// Shows nothing: the result has a screen of its own.
    void ShowResult(bool /*show*/, bool /*win*/) { }

    /// Flashes until it is finished or play is interrupted.
    void showWave(std::string text);
    void showWaveFinish() { bShowWave = false; }

private:
    friend class GameStatics;

    int order() const override { return Order::MatchScreens; }
    void onCreate() override;
    void onFrame() override;

    /// A banner shown again before it hid still goes at the first hide.
    void HideRounds();
    void HideWarning();
    void HideHeadShot();
    void HideLevel() { ShowLevel(false, 0); }
    void hideEnemyBlood();
    void showRising(std::string text);
    Routine ShowCoinsMove();
    Routine fillBar(Ref<Slider> bar, std::function<void()> whileFilling, std::function<void()> whenFull);
    void changeColor();

    static inline float defuseTime = 0;
    float showBloodSTime = 0;
    bool bShowBlood = false;
    bool bShowWave = false;
};

} // namespace kf
