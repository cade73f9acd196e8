#pragma once

#include "engine/math/Random.h"
#include "playtest/Playtest.h"

#include <deque>
#include <set>

namespace kf {
struct ModelData;
}

namespace kf::playtest {

/// Does at random whatever a player, a phone and a fight can do to the game. The same seed and flags give the same run.
class Monkey {
public:
    Monkey(Playtest& game, std::uint64_t seed) : game(game), random(seed) { }

    /// Throws Impossible, with the last few actions, at an error in the log or a screen without a way out.
    void run(int actions);

private:
    struct Habit {
        int weight;
        void (Monkey::*action)();
    };

    void act();
    void tapButton();
    void tapOnward();
    void holdButton();
    void tapTwoButtons();
    void useFinger();
    void type();
    void pressBack();
    void leaveAndReturn();
    void sendReward();
    void sendCoins();
    void wait();
    void letBotPlay();
    void hurtSomeone();
    void look();

    void check() const;
    void checkWayOut();
    [[noreturn]] void fail(std::string_view fault) const;

    void tap(const Playtest::Control& button);
    void frame();
    void note(std::string action);
    void liftFingers();
    Vec2 anyPixel();
    /// An empty name and any pixel if none is within reach.
    Playtest::Control anyButton();

    Playtest& game;
    RandomStream random;
    int done = 0;
    std::deque<std::string> lastActions;
    /// Where each finger is, while it is down.
    std::optional<Vec2> fingers[4];
    /// Reading the same models for every scene would be most of a run's time.
    std::set<std::shared_ptr<const ModelData>> keptModels;
};

} // namespace kf::playtest
