#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Canvas.h"
#include "engine/render/device/Program.h"

#include <vector>

namespace kf::render {

class Pictures;

/// Gathers a frame's flat triangles into few draws: they join an earlier draw of the same picture whenever nothing
/// that came in between lies beneath them.
class CanvasPass {
public:
    explicit CanvasPass(Pictures& pictures);

    /// The game's screen is scaled into `viewport`.
    void begin(Rect viewport);
    void add(const Texture* texture, std::span<const CanvasVertex> vertices);
    void setClip(std::optional<Rect> pixels) { clip = pixels; }
    void draw();

private:
    struct State {
        const Texture* texture = nullptr;
        int halvings = 0;
        std::optional<Rect> clip;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State state;
        Bounds bounds;
        std::vector<CanvasVertex> vertices;
    };

    Vec2 scale() const;
    Batch& batchFor(const State& state, const Bounds& bounds);
    void apply(const State& state);

    Pictures& pictures;
    Program plain{"canvas", "#define TEXTURED 0\n"};
    Program textured{"canvas", "#define TEXTURED 1\n"};
    GlVertexArray layout;
    GlBuffer buffer;
    Rect viewport;
    std::optional<Rect> clip;
    std::vector<Batch> batches;
};

} // namespace kf::render
