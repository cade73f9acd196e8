/*
 * Copies the state of the player, the guns and the current match into the widgets of the display.
 * `refresh` rewrites the texts and shows or hides the parts that depend on the mode, taking the
 * match figures from MatchTally. `blinkEmpties` works apart from it, frame by frame, and touches
 * only sprite colours and the blink times.
 */
#include "game/ui/match/HudCounters.h"

#include "engine/platform/Text.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/Saturated.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/enemies/modes/BreakBombModeManager.h"
#include "game/enemies/modes/HostageRescueModeManager.h"
#include "game/ui/match/MatchTally.h"

namespace kf {

namespace {

std::string outOf(int count, int total)
{
    return toText(count) + "/" + toText(total);
}

std::string times(int count)
{
    return "X" + toText(count);
}

void showParent(const Label& label, bool show)
{
    // The parent is switched so that whatever sits beside the label goes with it.
    label.object().parent()->setActive(show);
}

int grenadesLeft()
{
    const WeaponR& grenade = GameR::weaponManager->weapon(GUNS::BOMB);
    // The product is formed in 64 bits, so large stocks can't overflow before `saturated` returns
    // an int. With 1 loaded, 1 per clip and 4 clips the result is 5.
    return saturated(grenade.bullets + std::int64_t(grenade.bulletsPerClip) * grenade.clips);
}

/// The modes of one squad of gunmen, which show neither a clock nor a task.
bool isDuel()
{
    const GameMode mode = GameR::modeManager->curMode;
    return mode == GameMode::CompetitiveMode || mode == GameMode::KnifeMode;
}

void blink(Sprite& sprite, int count, float& lastBlink)
{
    constexpr float interval = 0.5f;
    if (count > 0) {
        // A blink may have stopped on red, so white is restored once the sprite has blinked. Until
        // then `lastBlink` is 0 and the sprite keeps its own colour.
        if (lastBlink != 0)
            sprite.color = Colors::white;
    } else if (Time::now() - lastBlink > interval) {
        // The colour flips at most once per interval, so a full cycle of white and red takes about
        // a second.
        lastBlink = Time::now();
        sprite.color = sprite.color == Colors::white ? Colors::red : Colors::white;
    }
}

} // namespace

void HudCounters::refresh()
{
    refreshSupplies();
    refreshProgress();
    refreshTask();
}

void HudCounters::refreshSupplies()
{
    const WeaponR& weapon = GameR::weaponManager->GetCurSelectWeapon();
    sniperShot->setActive(weapon.bSniper);
    snperIcon->setActive(GameR::weaponManager->isJujiCurSelectGun());
    // The second number counts clips, not rounds: 12 loaded rounds and 3 clips read "12/3".
    gunClip->text = outOf(weapon.bullets, weapon.clips);
    gCount->text = times(grenadesLeft());
    medicalCount->text = times(GameR::propManager->getMedical().count);
    eggCount->text = times(GameR::propManager->getDecoy().count);
    coinsCount->text = toText(profile().getCoins());
    bloodSlider->setValue(profile().blood / PlayerR::fullBlood);
    // The casts drop the fraction, so a blood of 37.8 reads as 37 while the slider keeps the exact
    // share.
    bloodLabel->text = outOf(int(profile().blood), int(PlayerR::fullBlood));
}

void HudCounters::refreshProgress()
{
    const std::optional<MatchTally> tally = MatchTally::current();
    // Without a tally the kills, clock and level stay as they were.
    if (!tally)
        return;
    // The test is whether a total exists, not whether it is above zero: 3 kills of 10 read "3/10",
    // and without a total just "3".
    killCount->text = tally->enemies ? outOf(tally->kills, *tally->enemies) : toText(tally->kills);
    // The untimed modes other than the duels leave the clock as the scene built it.
    if (tally->timeLimit || isDuel())
        showParent(*leftTime, tally->timeLimit.has_value());
    showParent(*curLevel, tally->level != nullptr);
    // The pointer is read only after the null test. Level 4 reads "L4", or "4" in zombie mode.
    if (tally->level)
        curLevel->text = (GameR::modeManager->curMode == GameMode::ZombieMode ? "" : "L") + toText(*tally->level);
}

void HudCounters::refreshTask()
{
    const GameMode mode = GameR::modeManager->curMode;
    if (mode == GameMode::HostageRescue) {
        taskname->text = "Hostages:";
        task->text =
            outOf(HostageRescueModeManager::hasRescueHostageCount, HostageRescueModeManager::needRescueHostageCount);
    } else if (mode == GameMode::BreakBomb) {
        task->text = outOf(BreakBombModeManager::hasBreakedBombCount, BreakBombModeManager::needBreakBombCount);
    }
    // The other modes leave the task as the scene built it.
    if (mode == GameMode::HostageRescue || mode == GameMode::BreakBomb || isDuel())
        showParent(*taskname, mode == GameMode::HostageRescue);
}

void HudCounters::blinkEmpties()
{
    PropManagerR& props = *GameR::propManager;
    blink(*medicalSS, props.getMedical().count, timeS3);
    blink(*eggSS, props.getDecoy().count, timeS2);
    // Grenades and clips can share `timeS` because only one of the two is handled in a frame.
    if (profile().curSelectedGun == GUNS::BOMB)
        blink(*gSS, props.getCurSelectedGrenadesCount(), timeS);
    else
        blink(*clipSS, GameR::weaponManager->GetCurSelectWeapon().clips, timeS);
}

} // namespace kf
