#pragma once

#include "engine/assets/Files.h"

#include <functional>

namespace kf::bake {

/// The asset folder that a recipe writes into.
class Output {
public:
    explicit Output(std::string folder) : folder(std::move(folder)) { }

    /// Throws if the file cannot be written.
    void write(std::string_view file, std::span<const std::uint8_t> bytes) const;

private:
    std::string folder;
};

/// The whole of a recipe's `main`: bakes into the folder named on the command line and reports a failure in one line.
int run(int argc, char** argv, void (*recipe)(const Output&));

/// Calls `work(0)` to `work(count - 1)` on all cores, in no particular order.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace kf::bake
