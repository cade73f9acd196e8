/*
 * Prints one row for a map: frame rates and longest frames for the store and two fights, and the
 * loading times of both matches. A Take drives the Stage and laps its Stopwatch after each step,
 * while plain loads are timed as a single lap. The steps build on each other: the store leads to
 * the sniper match, and the competitive one is started from where that ended.
 */
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/ui/match/OverUI.h"
#include "measures/Measures.h"
#include "measures/Stage.h"
#include "measures/Stopwatch.h"
#include "playtest/Bot.h"

#include <fmt/core.h>

namespace kf::bench {

namespace {

constexpr int fightFrames = 360;
constexpr int screenFrames = 30;
/// The largest wave of a competitive match.
constexpr int gunmen = 5;

/// Plays frames and times each of them, with all that the player's side does in between.
class Take {
public:
    explicit Take(Stage& stage) : stage(stage) { }

    // It runs from the construction of the Take, so the first lap also holds whatever came before
    // the first step. Work between two steps, such as the bot's, counts towards the later one.
    Stopwatch watch;

    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            stage.game.step();
            watch.lap();
        }
    }

    void tap(std::string_view button)
    {
        constexpr int finger = 0;
        const std::optional<Vec2> pixel = stage.game.locate(button);
        if (!pixel)
            throw playtest::Impossible(fmt::format("{} is out of reach: {}", button, stage.game.answer("step 0")));
        // The finger is down during one frame and up in the next, so that the game sees both
        // states. A tap adds two laps.
        stage.game.host.fingerDown(finger, *pixel);
        frames(1);
        stage.game.host.fingerUp(finger, *pixel);
        frames(1);
    }

    void letBotPlay(int count)
    {
        playtest::Bot bot;
        for (int i = 0; i < count; ++i) {
            stage.sustainPlayer();
            // Reinforcing goes through the manager of the competitive mode, so it is kept to that
            // mode.
            if (GameR::modeManager->curMode == GameMode::CompetitiveMode)
                stage.reinforce(gunmen);
            bot.act();
            frames(1);
        }
        // A match that ended early would have timed something other than a fight, so no figures
        // are given for it.
        if (!GameR::playing())
            throw playtest::Impossible("the fight broke off: " + stage.game.answer("step 0"));
    }

    /// The bot uses no scope and no grenade by itself.
    void useScope()
    {
        frames(screenFrames);
        tap("Zoom");
        frames(screenFrames);
        tap("Zoom");
    }

    void throwGrenade()
    {
        constexpr int readyingFrames = 50;
        tap("GenageBtn");
        frames(readyingFrames);
        tap("FireBtn");
    }

    void showResult()
    {
        OverUI::EndMatch(true, 0);
        frames(screenFrames);
    }

private:
    Stage& stage;
};

std::string framesOf(const Take& take)
{
    // The average rate comes first, then the longest frame in milliseconds. Frames of 10, 10 and
    // 40 ms give 50 and 40.0.
    return fmt::format("{:5.0f} {:5.1f}", take.watch.lapsPerSecond(), take.watch.longest());
}

std::string browseStore(Stage& stage)
{
    Take take(stage);
    for (const std::string_view tab : {"Weapon", "Defense", "Set", "TabMap"}) {
        take.tap(tab);
        take.frames(screenFrames / 2);
    }
    return framesOf(take);
}

std::string load(Stage& stage, std::string_view button)
{
    // The watch starts before the tap, so the time includes the tap's own frames.
    Stopwatch watch;
    stage.loadBy(button);
    return fmt::format("{:7.0f}", watch.lap());
}

std::string fight(Stage& stage)
{
    // One Take spans the whole fight, result screen included. A sniper fight has 64 frames with
    // the scope, 360 with the bot and 30 of the result, so 454 in all.
    Take take(stage);
    if (GameR::modeManager->curMode == GameMode::SniperMode)
        take.useScope();
    else
        take.throwGrenade();
    take.letBotPlay(fightFrames);
    take.showResult();
    return framesOf(take);
}

void giveSniperRifle()
{
    GameR::weaponManager->weapon(GUNS::AWP).setActive(true);
    profile().setCurSelectedMainGun(GUNS::AWP);
    profile().setCurSelectedGun(GUNS::AWP);
}

} // namespace

void measurePlay(int map, const std::string& dataFolder)
{
    Stage stage(dataFolder, Stage::Picture::InAWindow);
    stage.openStore();
    std::string row = browseStore(stage);
    giveSniperRifle();
    stage.choose(GameMode::SniperMode, map);
    row += " |" + load(stage, "Play");
    row += " |" + fight(stage);
    stage.choose(GameMode::CompetitiveMode, map);
    // This button is tapped in the scene of the sniper fight, after its result was shown. The mode
    // has to be changed before it.
    row += " |" + load(stage, "RestartBtn");
    row += " |" + fight(stage);
    fmt::print("  {:3} |{}\n", map, row);
}

} // namespace kf::bench
