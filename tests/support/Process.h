#pragma once

#include "support/TempFolder.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

namespace kf {

/// One of the game's programs, running with no display, no sound device and nothing else of the test's environment.
class Process {
public:
    using Words = std::vector<std::string>;

    struct Ending {
        /// The exit status, or minus the signal that ended it.
        int status = 0;
        std::string log;
    };

    /// Of a program that was built beside the tests.
    static std::string path(const std::string& name)
    {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
    }

    explicit Process(Words command, Words environment = {})
    {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        std::signal(SIGPIPE, SIG_IGN);
        environment.push_back("HOME=" + home.path);
        const std::vector<char*> arguments = pointers(command), variables = pointers(environment);
        const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if ((id = fork()) == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            execvpe(arguments[0], arguments.data(), variables.data());
            _exit(127);
        }
        for (const int childs : {in[0], out[1], log})
            close(childs);
        input = in[1];
        output = fdopen(out[0], "r");
    }

    ~Process()
    {
        if (id > 0) {
            signal(SIGKILL);
            finish();
        }
        std::fclose(output);
    }

    pid_t pid() const { return id; }
    void signal(int number) const { kill(id, number); }
    bool send(const std::string& line) const { return dprintf(input, "%s\n", line.c_str()) > 0; }

    /// Waits for a whole line of output. None once the program has ended.
    std::optional<std::string> readLine() const
    {
        std::string line;
        for (int c; (c = std::getc(output)) != EOF; line += char(c)) {
            if (c == '\n')
                return line;
        }
        return std::nullopt;
    }

    std::string ask(const std::string& command) const { return send(command) ? readLine().value_or("") : ""; }

    /// Its standard error so far.
    std::string log() const
    {
        std::ifstream file(logFile);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// Ends its input and waits for it.
    Ending finish()
    {
        close(input);
        while (readLine()) {
        }
        int status = 0;
        waitpid(std::exchange(id, 0), &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), log()};
    }

private:
    static std::vector<char*> pointers(Words& words)
    {
        std::vector<char*> list;
        for (std::string& word : words)
            list.push_back(word.data());
        list.push_back(nullptr);
        return list;
    }

    TempFolder home;
    std::string logFile = home.path + "/log";
    pid_t id = 0;
    int input = -1;
    std::FILE* output = nullptr;
};

} // namespace kf
