/*
 * Holds what recipes share: writing files, turning exceptions into an exit status, and spreading
 * jobs over threads.
 */
#include "bake/kit/Output.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace kf::bake {

void Output::write(std::string_view file, std::span<const std::uint8_t> bytes) const
{
    const std::string path = fmt::format("{}/{}", folder, file);
    if (!Files::write(path, bytes))
        throw AssetError(path, "cannot be written");
}

int run(int argc, char** argv, void (*recipe)(const Output&))
{
    try {
        if (argc != 2)
            throw std::runtime_error("expected the folder to bake into");
        recipe(Output(argv[1]));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[0], error.what());
        return 1;
    }
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work)
{
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0, and without a worker no job would run.
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // The shared counter gives each index to one worker, so long jobs do not hold up the
            // rest.
            for (std::size_t job = next++; job < count; job = next++)
                work(job);
        });
    }
    // Passes on a worker's exception; the remaining futures still wait for their threads before
    // the counter goes.
    for (auto& worker : workers)
        worker.get();
}

} // namespace kf::bake
