/*
 * Shows the passing messages of a match: banners, an enemy's health, rising text, the wave label
 * and the bars for bomb and hostage. Banners are switched on and given a named timer that hides
 * them. The enemy's health and the wave label are also watched in `onFrame`, which removes them
 * when play is interrupted. The rising text and the two bars are routines, stopped by name before
 * they start again.
 */
#include "game/ui/match/QDT.h"

#include "engine/platform/Application.h"
#include "engine/platform/Text.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/UiRoot.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/PlayerR.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/player/older/PlayerRManager.h"

namespace kf {

namespace {

constexpr float levelDelay = 1;
constexpr float levelSeconds = 3;
constexpr float roundsSeconds = 5;
constexpr float warningSeconds = 4;
constexpr float headShotSeconds = 3;
constexpr float enemyBloodSeconds = 2;
constexpr float flashSeconds = 0.3f;
constexpr float defuseSoundInterval = 2;
constexpr float barSharePerSecond = 0.3f;
/// In design units.
constexpr float riseHeight = 300;
constexpr float risePerSecond = 100;

constexpr std::string_view defuseRoutine = "ShowBreakBombSlider";
constexpr std::string_view rescueRoutine = "ShowRescueHostageSlider";

} // namespace

void QDT::onCreate()
{
    qdt = this;
    after("ShowLevel", levelDelay, [this] { ShowLevel(); });
}

void QDT::onFrame()
{
    // Each hit renews `showBloodSTime`, so the bar goes two seconds after the last one.
    if (bShowBlood && (!GameR::playing() || Time::now() - showBloodSTime > enemyBloodSeconds))
        hideEnemyBlood();
    if (bShowWave && !GameR::playing()) {
        // Hides the label at once rather than at the next change of colour. That change, still
        // pending, finds the flag cleared and doesn't renew itself.
        bShowWave = false;
        wave->object().setActive(false);
    }
}

void QDT::ShowLevel()
{
    ShowLevel(true, GangsterManagerS::curSelectLevel);
}

void QDT::ShowLevel(bool show, int number)
{
    levelTween->object().setActive(show);
    // `HideLevel` comes this way, and its number is not used.
    if (!show)
        return;
    level->text = "LEVEL " + toText(number);
    levelTween->replay();
    after("HideLevel", levelSeconds, [this] { HideLevel(); });
}

void QDT::ShowRounds(std::string text)
{
    roundCount->text = std::move(text);
    rounds->replay();
    rounds->object().setActive(true);
    after("HideRounds", roundsSeconds, [this] { HideRounds(); });
}

void QDT::HideRounds()
{
    rounds->object().setActive(false);
}

void QDT::ShowWarning()
{
    GamePlayR::gameSoundResPlay->PlayWarning();
    warning->replay();
    warning->object().setActive(true);
    after("HideWarning", warningSeconds, [this] { HideWarning(); });
}

void QDT::HideWarning()
{
    warning->object().setActive(false);
}

void QDT::ShowHeadShot()
{
    headShot->playForward();
    headShot->object().setActive(true);
    after("HideHeadShot", headShotSeconds, [this] { HideHeadShot(); });
}

void QDT::HideHeadShot()
{
    headShot->object().setActive(false);
}

void QDT::showEnemyBlood(float value)
{
    // Clears both bars first: the player may have entered or left the scope since the last hit,
    // and the other bar would stay on. It also makes a value of 0 simply hide them.
    hideEnemyBlood();
    if (value <= 0)
        return;
    const Ref<PlayerRManager> controller = profile().playerManager;
    // Without the older controller the normal bar is used.
    Slider& bar = controller && controller->bSight ? *enemyBloodS : *enemyBlood;
    bar.object().setActive(true);
    bar.setValue(value);
    showBloodSTime = Time::now();
    bShowBlood = true;
}

void QDT::hideEnemyBlood()
{
    enemyBlood->object().setActive(false);
    enemyBloodS->object().setActive(false);
    bShowBlood = false;
}

void QDT::ShowCoins(int coins)
{
    showRising("+" + toText(coins) + " Coins");
}

void QDT::showRising(std::string text)
{
    coinsLabel->text = std::move(text);
    coinsLabel->object().setActive(true);
    // Two routines would both move the one label. A new message therefore replaces a rising one
    // and starts from the bottom.
    stop("ShowCoinsMove");
    start("ShowCoinsMove", ShowCoinsMove());
}

Routine QDT::ShowCoinsMove()
{
    // Heights are counted in design units and converted for the parent. On a screen twice the
    // design height the text rises 600 pixels instead of 300, in the same three seconds.
    const float pixelsPerUnit = float(Screen::height) / UiRoot::designSize.y;
    for (float height = 0; height < riseHeight; height += risePerSecond * Time::delta()) {
        coinsLabel->object().setLocalPosition({0, height * pixelsPerUnit, 0});
        co_await Wait::nextFrame();
    }
    coinsLabel->object().setActive(false);
}

// The parameters are taken by value because the routine goes on after its caller has returned,
// when references to the caller's lambdas would dangle.
Routine QDT::fillBar(Ref<Slider> bar, std::function<void()> whileFilling, std::function<void()> whenFull)
{
    bar->object().setActive(true);
    bar->setValue(0);
    while (bar->value() < 1) {
        // An interrupted bar stays where it stood until it is started or stopped again.
        if (!GameR::playing())
            co_return;
        // At 0.3 a second an uninterrupted bar takes about 3.3 seconds to fill.
        bar->setValue(bar->value() + Time::delta() * barSharePerSecond);
        whileFilling();
        co_await Wait::nextFrame();
    }
    bar->object().setActive(false);
    whenFull();
}

void QDT::ShowBreakBomb(bool show, Ref<Object> bomb)
{
    // Needed for hiding as well as for restarting: a routine left running would fill the bar out
    // of sight and still report to the bomb.
    stop(defuseRoutine);
    if (!show)
        return breakBombSlider->object().setActive(false);
    const auto keepUpSound = [] {
        // `defuseTime` is static and kept from one bar to the next, so letting go and starting
        // again within two seconds doesn't repeat the sound.
        if (Time::now() - defuseTime > defuseSoundInterval) {
            GamePlayR::gameSoundResPlay->PlayDefuse();
            defuseTime = Time::now();
        }
    };
    start(defuseRoutine, fillBar(breakBombSlider, keepUpSound, [bomb] {
              // The bomb may have gone while the bar was filling.
              if (bomb)
                  bomb->send(Messages::Breaked);
          }));
}

void QDT::ShowRescueHostage(bool show, Ref<Object> hostage)
{
    stop(rescueRoutine);
    if (!show)
        return rescueHostageSlider->object().setActive(false);
    const auto rescue = [hostage] {
        if (hostage)
            hostage->sendUpwards(Messages::Rescued);
    };
    // `fillBar` calls this without testing it, and an empty `std::function` would throw.
    const auto silently = [] {};
    start(rescueRoutine, fillBar(rescueHostageSlider, silently, rescue));
}

void QDT::showWave(std::string text)
{
    wave->text = std::move(text);
    bShowWave = true;
    wave->object().setActive(true);
    wave->object().get<Tween>()->replay();
    after("changeColor", flashSeconds, [this] { changeColor(); });
}

void QDT::changeColor()
{
    // A label of any other colour turns green first; after that green and red alternate every 0.3
    // seconds.
    wave->color = wave->color == Colors::green ? Colors::red : Colors::green;
    // The timer renews itself only while the flag is set. `showWaveFinish` just clears the flag,
    // so the label disappears at the next change.
    if (bShowWave)
        after("changeColor", flashSeconds, [this] { changeColor(); });
    else
        wave->object().setActive(false);
}

} // namespace kf
