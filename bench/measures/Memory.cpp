/*
 * Plays fifty short matches in one process and reads its resident memory from the kernel, so that
 * memory which is not given back shows as growing readings. Each match is chosen, loaded, played
 * by the bot, ended and left for the menu.
 */
#include "engine/scene/Scenes.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/ui/match/OverUI.h"
#include "measures/Measures.h"
#include "measures/Stage.h"
#include "playtest/Bot.h"

#include <fmt/core.h>

#include <fstream>

namespace kf::bench {

namespace {

constexpr int matches = 50;
constexpr int matchesPerReading = 10;
constexpr GameMode modes[] = {GameMode::SniperMode, GameMode::CompetitiveMode, GameMode::ZombieMode,
                              GameMode::EliteMode, GameMode::HostageRescue};

/// One of the figures that the kernel keeps of this process.
int mebibytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    // This stays 0 if the field is not found. The division below rounds down: 2047 KiB give 1 MiB.
    int kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == field)
            status >> kibibytes;
    }
    return kibibytes / 1024;
}

/// Only some of the frames are drawn, or fifty matches would take minutes.
void playBriefly(Stage& stage)
{
    constexpr int frames = 600, framesPerPicture = 60;
    playtest::Bot bot;
    for (int frame = 1; frame <= frames; ++frame) {
        stage.sustainPlayer();
        bot.act();
        // This draws 10 of the 600 frames; the others only advance the game.
        if (frame % framesPerPicture == 0)
            stage.game.step();
        else
            stage.game.host.frame(playtest::Playtest::frameSeconds);
    }
    OverUI::EndMatch(true, 0);
    stage.game.step(2);
}

} // namespace

void measureMemory(const std::string& dataFolder)
{
    Stage stage(dataFolder, Stage::Picture::InAWindow);
    stage.openStore();
    std::string readings;
    for (int match = 1; match <= matches; ++match) {
        // The round shifts the mode, so a map that comes up again is played in the next one:
        // modes[1] for map 1 at first, then modes[2].
        const int map = match % MapManagerR::mapCount, round = match / MapManagerR::mapCount;
        stage.choose(modes[(map + round) % std::size(modes)], map + 1);
        stage.enterMatch();
        playBriefly(stage);
        Scenes::load(0);
        stage.game.step(2);
        // The menu is loaded again by now, so the readings compare like with like.
        if (match % matchesPerReading == 0)
            readings += fmt::format(" {}", mebibytes("VmRSS:"));
    }
    fmt::print("  peak {} MiB; in the menu after every {} matches:{}\n", mebibytes("VmHWM:"), matchesPerReading,
               readings);
}

} // namespace kf::bench
