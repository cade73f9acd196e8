#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kf {

/// An empty folder that is removed with all its content.
struct TempFolder {
    TempFolder()
    {
        if (!mkdtemp(path.data()))
            throw std::runtime_error("cannot make a temporary folder");
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path); }

    std::string path = std::filesystem::temp_directory_path() / "krenfall-XXXXXX";
};

} // namespace kf
