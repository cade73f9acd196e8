/*
 * Caches pictures by name as shared futures. The file is read at once by whoever first asks for
 * the name, but decoded only when somebody waits for the result: `find`, or the thread that
 * `keepOnly` starts.
 */
#include "engine/widgets/SpriteFiles.h"

#include "engine/assets/Files.h"
#include "engine/render/Texture.h"

#include <future>
#include <unordered_map>
#include <utility>

namespace kf {

namespace {

/// Decoded by the first thread that asks for it.
using Picture = std::shared_future<std::optional<Texture>>;

std::unordered_map<std::string, Picture> pictures;
std::future<void> decodingAhead;

Picture read(const std::string& name)
{
    const std::string file = "sprites/" + name + ".png";
    auto png = Assets::exists(file) ? std::optional(Assets::bytes(file)) : std::nullopt;
    return std::async(std::launch::deferred, [file, png = std::move(png)]() mutable {
        // The exchange frees the encoded bytes once they are decoded.
        return png ? std::optional(Texture::decode(*std::exchange(png, std::nullopt), file)) : std::nullopt;
    });
}

const Picture& pictureOf(const std::string& name)
{
    const auto found = pictures.find(name);
    // A name without a file is stored too, so it is not looked up again before the next
    // `keepOnly`.
    return found != pictures.end() ? found->second : pictures[name] = read(name);
}

} // namespace

const Texture* SpriteFiles::find(const std::string& name)
{
    const std::optional<Texture>& texture = pictureOf(name).get();
    return texture ? &*texture : nullptr;
}

void SpriteFiles::keepOnly(const std::vector<std::string>& names)
{
    decltype(pictures) kept;
    std::vector<Picture> inOrder;
    for (const std::string& name : names)
        inOrder.push_back(kept[name] = pictureOf(name));
    pictures = std::move(kept);
    // Replacing the future of an earlier `std::async` waits until that thread is done.
    decodingAhead = std::async(std::launch::async, [inOrder = std::move(inOrder)]() mutable {
        // `wait` does not throw; a failed decoding shows up in `find`. The exchange drops the
        // thread's hold on the pictures after the loop.
        for (const Picture& picture : std::exchange(inOrder, {}))
            picture.wait();
    });
}

} // namespace kf
