#pragma once

#include "engine/assets/Image.h"

#include <memory>

namespace kf {

/// A picture to draw with. It reaches the graphics device when it is first drawn, so it also works without one.
class Texture {
public:
    /// The file `path`.png, such as "textures/2_2", shared by all who ask for it. Throws AssetError.
    static std::shared_ptr<Texture> load(std::string_view path);
    /// From the content of `file`, on any thread. Throws AssetError.
    static Texture decode(std::span<const std::uint8_t> bytes, std::string_view file);
    /// Forgets the loaded files that nothing holds and nobody has asked for since the last call.
    static void releaseUnused();
    /// Forgets every loaded file; those still held stay valid.
    static void forgetAll();

    explicit Texture(Image image);
    explicit Texture(std::shared_ptr<const Image> image) : pixels(std::move(image)) { }

    int width() const { return pixels->width; }
    int height() const { return pixels->height; }
    const std::shared_ptr<const Image>& image() const { return pixels; }

private:
    std::shared_ptr<const Image> pixels;
};

} // namespace kf
