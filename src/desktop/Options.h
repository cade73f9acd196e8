#pragma once

#include "content/Scenes.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kf::desktop {

/// The program cannot go on, for a reason that is no bug. Its text is one line for the player.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class Program { Game, Playtest };

/// The command line.
struct Options {
    content::MenuSet menu = content::MenuSet::Store;
    std::string dataFolder;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool ads = true;
    bool inEea = false;
    bool editor = false;
    bool verbose = false;

    /// The playtest program's own.
    std::uint64_t seed = 1;
    bool window = false;

    /// `arguments` lacks the program's name. None after --help, which it has printed. Throws Refusal.
    static std::optional<Options> parse(Program program, std::vector<std::string> arguments);
};

/// The whole of a `main`: reads the flags, runs `body`, and turns a failure into one line and a status of 1.
int runProgram(Program program, int argc, char** argv, void (*body)(const Options&));

} // namespace kf::desktop
