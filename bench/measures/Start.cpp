/*
 * Times the game from the spawning of its process to the log line that reports its first picture.
 * RunningGame owns the child and the reading end of its log, and timeOneStart makes a new one for
 * each start. The game has therefore quit before the next start begins.
 */
#include "desktop/Window.h"
#include "measures/Measures.h"
#include "measures/Stopwatch.h"

#include <fmt/core.h>

#include <array>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kf::bench {

namespace {

/// The game as a child process, with its log in a pipe. It is asked to quit when this is destroyed.
class RunningGame {
public:
    RunningGame(const std::string& program, const std::string& dataFolder)
    {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("cannot make a pipe");
        log = ends[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
        const char* words[] = {program.c_str(), "--verbose", "--data-dir", dataFolder.c_str(), nullptr};
        // posix_spawn returns its error instead of setting errno, and does not search PATH, so the
        // program has to be given as a path.
        const int failure = posix_spawn(&id, words[0], &actions, nullptr, const_cast<char**>(words), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The child has its own copy of the writing end. If this one stayed open, read would never
        // report the end of the log, and awaitLine would hang after a crash.
        close(ends[1]);
        if (failure)
            throw std::runtime_error("cannot start " + program);
    }

    ~RunningGame()
    {
        kill(id, SIGTERM);
        // The log is closed only after the child is gone, since writing to a pipe without a reader
        // would raise SIGPIPE in it.
        waitpid(id, nullptr, 0);
        close(log);
    }

    void awaitLine(std::string_view line) const
    {
        // The pieces are collected because a read can end in the middle of the awaited line.
        for (std::string seen; seen.find(line) == seen.npos;) {
            char piece[1024];
            const ssize_t size = read(log, piece, sizeof piece);
            if (size <= 0)
                throw std::runtime_error("the game ended early:\n" + seen);
            seen.append(piece, size);
        }
    }

private:
    pid_t id = 0;
    int log = -1;
};

double timeOneStart(const std::string& program, const std::string& dataFolder)
{
    Stopwatch watch;
    const RunningGame game(program, dataFolder);
    game.awaitLine(desktop::Window::firstPictureLine);
    // The lap is taken before the game is destroyed, so quitting is not part of the time.
    return watch.lap();
}

} // namespace

void measureStart(const std::string& program, const std::string& dataFolder)
{
    // This start is kept apart, as it may have to read from disk what the later ones find in the
    // cache.
    const double first = timeOneStart(program, dataFolder);
    std::array<double, 5> warm;
    std::ranges::generate(warm, [&] { return timeOneStart(program, dataFolder); });
    std::ranges::sort(warm);
    // Of the five sorted times, index 2 is the median.
    fmt::print("  {:.0f} ms, the middle of {} from {:.0f} to {:.0f}; the start before them took {:.0f}\n",
               warm[warm.size() / 2], warm.size(), warm.front(), warm.back(), first);
}

} // namespace kf::bench
