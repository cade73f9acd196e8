/*
 * Passes non-blank lines of standard input to one game and prints its answers, until the input
 * ends or quitting is requested.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Text.h"
#include "playtest/Playtest.h"

#include <iostream>

namespace {

void answerCommands(const kf::desktop::Options& options)
{
    kf::playtest::Playtest game(options);
    // The quit request is tested first, so that no further line is awaited.
    for (std::string line; !kf::Application::quitRequested && std::getline(std::cin, line);) {
        if (!kf::trimmed(line).empty())
            std::cout << game.answer(line) << std::endl;
    }
}

} // namespace

int main(int argc, char** argv)
{
    return kf::desktop::runProgram(kf::desktop::Program::Playtest, argc, argv, answerCommands);
}
