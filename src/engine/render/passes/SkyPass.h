#pragma once

#include "engine/assets/ModelData.h"
#include "engine/render/Texture.h"
#include "engine/render/device/Program.h"

namespace kf {
class Camera;
}

namespace kf::render {

class Pictures;

/// Fills what the solid surfaces have left open.
class SkyPass {
public:
    explicit SkyPass(Pictures& pictures) : pictures(pictures) { }

    void draw(const Camera& camera, const Sky& sky);

private:
    Pictures& pictures;
    /// Both are made when the first sky is drawn: a flat screen does not wait for them.
    std::optional<Program> program;
    std::optional<Texture> clouds;
    GlVertexArray noVertices;
};

} // namespace kf::render
