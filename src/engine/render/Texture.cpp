/*
 * Keeps loaded pictures by path, so that repeated loads share one texture. Each entry remembers
 * whether it was asked for since the last `releaseUnused`, which drops those that were not and
 * that only the map still holds.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Files.h"

#include <algorithm>
#include <map>
#include <utility>

namespace kf {

namespace {

struct LoadedFile {
    std::shared_ptr<Texture> texture;
    bool askedFor = true;
};

std::map<std::string, LoadedFile, std::less<>> loadedFiles;

} // namespace

std::shared_ptr<Texture> Texture::load(std::string_view path)
{
    if (const auto found = loadedFiles.find(path); found != loadedFiles.end()) {
        found->second.askedFor = true;
        return found->second.texture;
    }
    const std::string file = std::string(path) + ".png";
    auto texture = std::make_shared<Texture>(decode(Assets::bytes(file), file));
    // Entered only after decoding, so a file that fails leaves nothing behind.
    loadedFiles.emplace(path, LoadedFile{texture});
    return texture;
}

Texture Texture::decode(std::span<const std::uint8_t> bytes, std::string_view file)
{
    std::optional<Image> image = Image::decode(bytes);
    if (!image)
        throw AssetError(file, "is not a picture");
    return Texture(std::move(*image));
}

void Texture::releaseUnused()
{
    // A count of 1 is the map's own. A new file survives at least the first call, since `askedFor`
    // starts true.
    std::erase_if(loadedFiles,
                  [](const auto& entry) { return !entry.second.askedFor && entry.second.texture.use_count() == 1; });
    for (auto& [path, file] : loadedFiles)
        file.askedFor = false;
}

void Texture::forgetAll()
{
    loadedFiles.clear();
}

Texture::Texture(Image image) : pixels(std::make_shared<const Image>(std::move(image))) { }

} // namespace kf
