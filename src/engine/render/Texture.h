#pragma once

#include "engine/assets/Image.h"

#include <memory>

namespace kf {

/// A picture to draw with. It reaches the graphics device when it is first drawn, so it also works without one.
class Texture {
public:
    /// The file `path`.png, such as "textures/2_2", shared by all who ask for it. Throws AssetError.
    static std::shared_ptr<Texture> load(std::string_view path);

    explicit Texture(Image image);
    ~Texture();

    int width() const;
    int height() const;
};

} // namespace kf
