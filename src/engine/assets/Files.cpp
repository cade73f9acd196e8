/*
 * Reads and writes whole files, and finds the game's own files below one asset folder. The folder
 * is a single static string that is looked up on each call, so a change affects later calls only.
 * A failed read is an empty optional at the lower level and becomes an AssetError with the full
 * path in `Assets`.
 */
#include "engine/assets/Files.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

namespace kf {

namespace fs = std::filesystem;

namespace {

// Goes up from the program's file and then from its folder: `/opt/game/bin/run` gives
// `/opt/game/share/krenfall`.
std::string besideTheProgram()
{
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/krenfall";
}

std::string& assetFolder()
{
    static std::string folder = besideTheProgram();
    return folder;
}

} // namespace

AssetError::AssetError(std::string_view file, std::string_view fault)
    : std::runtime_error(fmt::format("{}: {}", file, fault))
{
}

std::optional<Bytes> Files::read(const std::string& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    Bytes bytes(size);
    // A read that ends before `size` bytes also sets the stream's fail state, so a partly read
    // file counts as unreadable.
    if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
        return std::nullopt;
    return bytes;
}

bool Files::write(const std::string& path, std::span<const std::uint8_t> bytes)
{
    std::error_code error;
    fs::create_directories(fs::absolute(path).parent_path(), error);
    const std::string partial = path + ".partial";
    std::ofstream file(partial, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the check below, before the
    // old file is replaced.
    file.close();
    if (file) {
        fs::rename(partial, path, error);
        if (!error)
            return true;
    }
    fs::remove(partial, error);
    return false;
}

void Assets::setFolder(std::string folder)
{
    assetFolder() = std::move(folder);
}

void Assets::resetFolder()
{
    assetFolder() = besideTheProgram();
}

std::string Assets::path(std::string_view file)
{
    return fmt::format("{}/{}", assetFolder(), file);
}

bool Assets::exists(std::string_view file)
{
    std::error_code error;
    return fs::is_regular_file(path(file), error);
}

Bytes Assets::bytes(std::string_view file)
{
    auto bytes = Files::read(path(file));
    if (!bytes)
        throw AssetError(path(file), "missing or unreadable");
    return std::move(*bytes);
}

std::string Assets::text(std::string_view file)
{
    const Bytes content = bytes(file);
    return {content.begin(), content.end()};
}

} // namespace kf
