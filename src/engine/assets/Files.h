#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kf {

using Bytes = std::vector<std::uint8_t>;

/// One of the game's own files is missing or damaged. The engine lets it through: it ends the program with its text.
struct AssetError : std::runtime_error {
    AssetError(std::string_view file, std::string_view fault);
};

namespace Files {
std::optional<Bytes> read(const std::string& path);
/// Replaces the file in one step, making its folder if need be. On failure the old file is left as it was.
[[nodiscard]] bool write(const std::string& path, std::span<const std::uint8_t> bytes);
} // namespace Files

/// The game's own files, by their path below the asset folder.
namespace Assets {
/// By default `../share/krenfall` from the running program.
void setFolder(std::string folder);
/// Back to the default.
void resetFolder();
std::string path(std::string_view file);
bool exists(std::string_view file);
/// Both throw AssetError.
Bytes bytes(std::string_view file);
std::string text(std::string_view file);
} // namespace Assets

} // namespace kf
