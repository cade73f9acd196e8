/*
 * Turns the names of the promotion's files into paths, reads and writes them whole, and downloads
 * pictures. DownloadFile saves through SaveNativeFile and then raises AdsWL::bUpdateImageToBtn,
 * which KwAds::onGui answers by reloading the pictures.
 */
#include "game/services/promotion/FileManager.h"

#include "engine/platform/Application.h"
#include "engine/platform/Download.h"
#include "engine/platform/Log.h"
#include "game/services/promotion/AdsWL.h"

namespace kf::FileManager {

std::string PathForFile(std::string_view name)
{
    // "/data/game/files" gives "/data/game"; without a slash the whole string stays.
    const std::string& data = Application::persistentDataFolder;
    return fmt::format("{}/{}", data.substr(0, data.rfind('/')), name);
}

std::optional<std::string> PathForPicture(std::string_view name)
{
    using namespace std::literals;
    // The sv suffix keeps the zero byte in the set; a plain literal would end before it.
    if (name.empty() || name == "." || name == ".." || name.starts_with(listFile)
        || name.find_first_of("/\\\0"sv) != name.npos)
        return std::nullopt;
    return PathForFile(name);
}

std::optional<Bytes> ReadFile(const std::string& path)
{
    Log::info("ReadFile");
    return Files::read(path);
}

bool SaveNativeFile(std::span<const std::uint8_t> bytes, const std::string& path)
{
    return Files::write(path, bytes);
}

// The strings come by value because the routine outlives the call that starts it.
Routine DownloadFile(std::string url, std::string filePath)
{
    Download download(url);
    while (!download.done())
        co_await Wait::nextFrame();
    const auto body = download.take();
    if (body && SaveNativeFile(*body, filePath))
        AdsWL::bUpdateImageToBtn = true;
    else
        Log::info("Could not download {}", url);
}

} // namespace kf::FileManager
