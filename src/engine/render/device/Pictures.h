#pragma once

#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/device/DeviceCache.h"
#include "engine/render/device/Gl.h"

namespace kf::render {

/// Textures on the device, with premultiplied alpha. A software rasteriser compiles a shader anew for each kind of
/// texture that it meets, down to whether the sides are powers of two, so all textures of one use are made alike.
class Pictures {
public:
    struct Picture {
        GlTexture texture;
        /// The share of the texture that the image fills.
        Vec2 extent{1};
    };

    Pictures();

    /// Repeating, with mipmaps. White for none.
    GLuint tiled(const Texture* texture);
    GLuint lightmap(const Texture& texture);
    /// For the canvas, shrunk to half its size `halvings` times.
    const Picture& flat(const Texture& texture, int halvings);
    void dropOrphans() { cache.dropOrphans(); }

private:
    Texture white;
    DeviceCache<Image, Picture> cache;
};

} // namespace kf::render
