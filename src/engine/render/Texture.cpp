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
    std::optional<Image> image = Image::decode(Assets::bytes(file));
    if (!image)
        throw AssetError(file, "is not a picture");
    auto texture = std::make_shared<Texture>(std::move(*image));
    loadedFiles.emplace(path, LoadedFile{texture});
    return texture;
}

void Texture::releaseUnused()
{
    std::erase_if(loadedFiles,
                  [](const auto& entry) { return !entry.second.askedFor && entry.second.texture.use_count() == 1; });
    for (auto& [path, file] : loadedFiles)
        file.askedFor = false;
}

Texture::Texture(Image image) : pixels(std::make_shared<const Image>(std::move(image))) { }

void Texture::paste(const Image& patch, int left, int top)
{
    // The device's copy belongs to the image, so a changed picture has to be a new one.
    Image changed = *pixels;
    for (int y = 0; y < patch.height; ++y)
        std::copy_n(&patch.rgba[y * patch.width * 4], patch.width * 4, &changed.rgba[((top + y) * width() + left) * 4]);
    pixels = std::make_shared<const Image>(std::move(changed));
}

} // namespace kf
