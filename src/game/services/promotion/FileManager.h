#pragma once

#include "engine/assets/Files.h"
#include "engine/scene/Routine.h"

/// The files of the cross-promotion, which lie beside the persistent data folder.
namespace kf::FileManager {

inline constexpr std::string_view listFile = "WL.wat";

std::string PathForFile(std::string_view name);
/// For a name from outside: none unless it is a bare file name other than the list's.
std::optional<std::string> PathForPicture(std::string_view name);

std::optional<Bytes> ReadFile(const std::string& path);
/// Replaces the file in one step, or tells that it could not.
bool SaveNativeFile(std::span<const std::uint8_t> bytes, const std::string& path);
/// Only a complete, successful download replaces the file and asks for the pictures to be reloaded.
Routine DownloadFile(std::string url, std::string filePath);

} // namespace kf::FileManager
