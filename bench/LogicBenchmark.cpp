/*
 * Measures how long one step of the whole game takes with 5 to 200 gunmen alive, and fits a
 * complexity curve to the times. The runs share one windowless Stage through a pointer, so it has
 * to outlive them; each run chooses and loads a match of its own on it.
 */
#include "measures/Stage.h"
#include "measures/Stopwatch.h"
#include "playtest/Bot.h"

#include <benchmark/benchmark.h>

namespace kf::bench {
namespace {

constexpr int dungeon = 3;
constexpr int timedFrames = 1200;
constexpr int openingFrames = 120;

/// The whole game's frame while the bot fights gunmen, who are replaced as they fall. The bot's thinking is not timed.
void fightFrame(benchmark::State& state, Stage* stage)
{
    const int enemies = int(state.range(0));
    stage->choose(GameMode::CompetitiveMode, dungeon);
    stage->enterMatch();
    playtest::Bot bot;
    const auto timeFrame = [&] {
        stage->sustainPlayer();
        stage->reinforce(enemies);
        bot.act();
        // A Stopwatch runs from its construction, so healing and reinforcing stay out of the lap
        // as well.
        Stopwatch watch;
        stage->game.step();
        // Laps are in milliseconds, but SetIterationTime takes seconds: 4 ms become 0.004.
        return watch.lap() / 1000;
    };
    for (int i = 0; i < openingFrames; ++i)
        timeFrame();
    for (auto _ : state)
        state.SetIterationTime(timeFrame());
    if (stage->game.state().gameOver)
        state.SkipWithError("the fight broke off");
    state.SetComplexityN(enemies);
}

} // namespace
} // namespace kf::bench

int main(int argc, char** argv)
{
    using namespace kf::bench;
    // This takes the flags it knows out of argv, which leaves the program's name and DATA_DIR.
    benchmark::Initialize(&argc, argv);
    if (argc != 2) {
        std::fputs("usage: krenfall-bench-logic [--benchmark_...] DATA_DIR\n", stderr);
        return 1;
    }
    Stage stage(argv[1], Stage::Picture::None);
    benchmark::RegisterBenchmark("FightFrame", fightFrame, &stage)
        ->ArgName("enemies")
        ->ArgsProduct({{5, 25, 50, 100, 200}})
        ->Iterations(timedFrames)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Complexity();
    benchmark::RunSpecifiedBenchmarks();
}
