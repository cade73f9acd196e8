#include "playtest/WayOut.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "game/core/GameManagerR.h"
#include "game/core/GameR.h"
#include "playtest/Playtest.h"

#include <algorithm>

namespace kf::playtest {

namespace {

constexpr int mostMoves = 400;
constexpr int searchingFinger = 20;
constexpr Key editorPauseKey = Key::P;
constexpr float frameSeconds = 0.1f;

/// Of each screen set, with a button that shows it to be uncovered.
constexpr std::pair<GameState, std::string_view> firstScreens[] = {
    {GameState::MENU, "Play"}, {GameState::WEAPON, "SwitchMode"}, {GameState::MENU, "PlayBtn"}};

struct Move {
    std::string name;
    std::function<void()> make;
};

bool isOut(const Playtest& game)
{
    if (game.host.inBackground())
        return false;
    // A stopped clock stops a match, but not the menus: their clicks, tweens and loading bars go on, and every match
    // starts its clock again. So the editor's pause key, struck while a match unloads, leaves the menus usable.
    if (!GameR::inMenuScene())
        return Time::scale() > 0 && GameR::playing() && !GameR::gameManager->bGameOver && game.locate("Pause");
    return std::ranges::any_of(firstScreens, [&](const auto& screen) {
        return GameR::gameState == screen.first && game.locate(screen.second);
    });
}

void pass(desktop::Host& host, int frames)
{
    for (int i = 0; i < frames; ++i)
        host.frame(frameSeconds);
}

void strike(Key key)
{
    InputFeed::key(key, true);
    InputFeed::key(key, false);
}

std::vector<Move> possibleMoves(Playtest& game)
{
    desktop::Host& host = game.host;
    std::vector<Move> moves{{"back", [&host] { host.back(); }}};
    for (const Playtest::Control& button : game.controls()) {
        moves.push_back({button.name, [&host, pixel = button.pixel] {
                             host.fingerDown(searchingFinger, pixel);
                             host.fingerUp(searchingFinger, pixel);
                         }});
    }
    if (Application::isEditor)
        moves.push_back({"the pause key", [] { strike(editorPauseKey); }});
    moves.push_back({"waiting", [&host] { pass(host, 10); }});
    return moves;
}

} // namespace

bool findWayOut(Playtest& game, const std::function<void(const std::string&)>& onMove)
{
    std::map<std::pair<GameState, std::string>, int> tries;
    const auto triesOf = [&](const Move& move) -> int& { return tries[{GameR::gameState, move.name}]; };
    for (int made = 0; made < mostMoves; ++made) {
        // Quitting does not count.
        Application::quitRequested = false;
        if (isOut(game))
            return true;
        const Move move = std::ranges::min(possibleMoves(game), {}, triesOf);
        ++triesOf(move);
        onMove(move.name);
        move.make();
        pass(game.host, 3);
    }
    return false;
}

} // namespace kf::playtest
