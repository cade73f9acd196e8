/*
 * Turns the command line into Options and gives both programs a common start and end. runProgram
 * parses first, quiets the libraries unless the log is wanted, and only then calls the body, so
 * the body does not run after --help or a bad flag. Bad values are thrown as Refusal where they
 * are found, and runProgram catches them together with other standard exceptions from the body.
 */
#include "desktop/Options.h"

#include "engine/platform/Log.h"
#include "engine/platform/Text.h"

#include <CLI/CLI.hpp>

#include <csignal>

namespace kf::desktop {

namespace {

constexpr int smallestSide = 240;
constexpr int largestSide = 8192;

constexpr const char* menuHelp = R"(The menu's screen set, which decides the modes on offer:
  store     the sniper campaign (default)
  tabbed    competitive, elite and zombie modes
  missions  competitive, bomb and hostage modes)";

constexpr const char* controlsHelp =
    R"(Controls: mouse looks, WASD walks, left button fires, right button aims, wheel zooms the scope,
R reload, Space jump, C crouch, Q switch gun, G grenade, H medical kit, E decoy, B buy clips, Tab weapon offer,
Escape pause (and back in the store set's menus). In matches of the tabbed set, U unlock a gun, N starter gift.)";

constexpr const char* commandsHelp = R"(Reads one command a line and answers each with one line of JSON:
  step N, tap NAME[#N], hold NAME N, touch ID down|move|up X Y, back, message METHOD TEXT,
  background, foreground, autoplay SECONDS, monkey ACTIONS, screenshot FILE)";

std::string defaultDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, as the XDG rules ask, and HOME is used instead. With no HOME
    // either, the folder lies under the current one.
    if (dataHome && *dataHome == '/')
        return fmt::format("{}/krenfall", dataHome);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/krenfall", home ? home : ".");
}

void readSize(Options& options, std::string_view size)
{
    const auto x = size.find('x');
    // For 1280x720 the x is at 4, which leaves 1280 before it and 720 after. Text that does not
    // parse becomes 0, and so does the height when there is no x, so the range check below refuses
    // both.
    options.width = parseInt(size.substr(0, x)).value_or(0);
    options.height = x == size.npos ? 0 : parseInt(size.substr(x + 1)).value_or(0);
    if (std::min(options.width, options.height) < smallestSide || std::max(options.width, options.height) > largestSide)
        throw Refusal(fmt::format("--size: {} is not WxH with sides from {} to {}", size, smallestSide, largestSide));
}

/// The sound, display and picture libraries print their own complaints about faults that the game reports in one line.
/// The log and the sanitizers write to the descriptor, which stays as it is.
void silenceLibraries()
{
    // The false keeps a level that is already set in the environment.
    setenv("ALSOFT_LOGLEVEL", "0", false);
    // If the null device cannot be opened, stderr stays as it was.
    if (std::FILE* nowhere = std::fopen("/dev/null", "we"))
        stderr = nowhere;
}

template <class Value>
void addChoice(CLI::App& app, const char* flag, Value& value, std::vector<std::pair<std::string, Value>> choices,
               const char* help)
{
    // Runs during parsing, after addChoice has returned, so it keeps its own copy of the choices;
    // value is held by reference and has to live until then. The check below has turned down
    // unknown names by that time, so the search finds its entry.
    const auto choose = [&value, choices](const std::string& name) {
        value = std::ranges::find(choices, name, &std::pair<std::string, Value>::first)->second;
    };
    CLI::Option* option = app.add_option_function<std::string>(flag, choose, help)->check(CLI::IsMember(choices));
    // Makes the help list the names on offer in place of a type.
    option->option_text(option->get_validator(0)->get_description());
}

} // namespace

std::optional<Options> Options::parse(Program program, std::vector<std::string> arguments)
{
    using enum content::MenuSet;
    Options options{.dataFolder = defaultDataFolder()};
    CLI::App app("Krenfall, a first-person shooter.", program == Program::Game ? "krenfall" : "krenfall-playtest");
    app.footer(program == Program::Game ? controlsHelp : commandsHelp);

    addChoice(app, "--menu", options.menu, {{"store", Store}, {"tabbed", Tabbed}, {"missions", Missions}}, menuHelp);
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept ($XDG_DATA_HOME/krenfall)")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& size) { readSize(options, size); },
           "The screen that the game sees (1280x720)")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Scale that screen to the whole display");
    addChoice(app, "--ads", options.ads, {{"on", true}, {"off", false}},
              "Whether there are placeholder ads and videos (on)");
    addChoice(app, "--region", options.inEea, {{"eea", true}, {"other", false}},
              "What the consent check finds (other)");
    app.add_flag("--editor", options.editor, "Take the game's desktop-editor branches");
    app.add_flag("--verbose", options.verbose, "Write the diagnostic log");
    // The game does not register these two flags, so it refuses them as unknown.
    if (program == Program::Playtest) {
        app.add_option("--seed", options.seed, "Seed of the random numbers (1)")->type_name("N");
        app.add_flag("--window", options.window, "Draw every frame in a real window, uncapped");
    }

    try {
        // CLI11 takes a vector of arguments from its back, so --size 800x600 has to be handed over
        // as 800x600 --size.
        std::ranges::reverse(arguments);
        app.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        // Has to come before ParseError, its base class, or --help would be reported as a fault.
        fmt::print("{}", app.help());
        return std::nullopt;
    } catch (const CLI::ParseError& fault) {
        throw Refusal(fmt::format("{} (see --help)", fault.what()));
    }
    if (options.dataFolder.empty())
        throw Refusal("--data-dir: the folder's name is empty");
    return options;
}

int runProgram(Program program, int argc, char** argv, void (*body)(const Options&))
{
    // A file-size limit is to fail a save, like a full disk, instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        // Empty after --help, which then counts as success.
        if (const auto options = Options::parse(program, {argv + 1, argv + argc})) {
            if (!options->verbose)
                silenceLibraries();
            body(*options);
        }
        return 0;
    } catch (const std::exception& failure) {
        Log::error("{}", failure.what());
        return 1;
    }
}

} // namespace kf::desktop
