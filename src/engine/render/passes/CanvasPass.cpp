/*
 * Collects flat triangles in batches and draws them blended, in order. begin() empties the
 * batches, add() files triangles by texture, halvings and the clip set at that moment, and draw()
 * packs all batches into one buffer and draws each as a stretch of it. Textures are kept as plain
 * pointers, so they must outlive draw().
 */
#include "engine/render/passes/CanvasPass.h"

#include "engine/platform/Application.h"
#include "engine/render/device/Pictures.h"

#include <algorithm>
#include <cstddef>

namespace kf::render {

namespace {

Vec2 screenSize()
{
    return {Screen::width, Screen::height};
}

float area(std::span<const CanvasVertex> vertices, Vec2 CanvasVertex::*point)
{
    float total = 0;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vec2 a = vertices[i + 1].*point - vertices[i].*point, b = vertices[i + 2].*point - vertices[i].*point;
        // The absolute value lets triangles of either winding count, so mirrored pictures measure
        // the same.
        total += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return total;
}

/// A picture is halved only while it keeps a texel for every pixel, so it neither blurs nor sparkles.
int halvingsFor(const Texture& texture, std::span<const CanvasVertex> vertices, Vec2 scale)
{
    constexpr int most = 4;
    float texels = area(vertices, &CanvasVertex::uv) * texture.width() * texture.height();
    const float pixels = area(vertices, &CanvasVertex::position) * scale.x * scale.y;
    int halvings = 0;
    // Each halving leaves a quarter of the texels. A picture of 256 by 256 shown on 64 by 64
    // pixels goes from 65536 to 16384 to 4096, which still covers 4096 pixels, so the answer is 2.
    while (halvings < most && (texels /= 4) >= pixels)
        ++halvings;
    return halvings;
}

} // namespace

CanvasPass::CanvasPass(Pictures& pictures) : pictures(pictures)
{
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    setAttribute<CanvasVertex>(0, 2, GL_FLOAT, offsetof(CanvasVertex, position));
    setAttribute<CanvasVertex>(1, 2, GL_FLOAT, offsetof(CanvasVertex, uv));
    setAttribute<CanvasVertex>(2, 4, GL_FLOAT, offsetof(CanvasVertex, color));
}

void CanvasPass::begin(Rect newViewport)
{
    viewport = newViewport;
    clip.reset();
    batches.clear();
}

void CanvasPass::add(const Texture* texture, std::span<const CanvasVertex> vertices)
{
    // This also holds for an empty list, so no batch is ever made without vertices.
    if (std::ranges::none_of(vertices, [](const CanvasVertex& vertex) { return vertex.color.a > 0; }))
        return;
    Bounds bounds;
    for (const CanvasVertex& vertex : vertices)
        bounds.add(Vec3(vertex.position, 0));
    Batch& batch = batchFor({texture, texture ? halvingsFor(*texture, vertices, scale()) : 0, clip}, bounds);
    // The bounds must grow with the vertices, since batchFor() relies on them to tell what a later
    // triangle would cover.
    batch.bounds.add(bounds);
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
}

void CanvasPass::draw()
{
    std::vector<CanvasVertex> vertices;
    for (const Batch& batch : batches)
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    for (CanvasVertex& vertex : vertices)
        vertex.position = vertex.position / screenSize() * 2.f - 1.f;
    fillBuffer(GL_ARRAY_BUFFER, buffer, vertices);

    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // The order of the batches alone decides what lies on top.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBindVertexArray(layout);
    std::size_t first = 0;
    for (const Batch& batch : batches) {
        apply(batch.state);
        glDrawArrays(GL_TRIANGLES, first, batch.vertices.size());
        // Stretches follow each other as they were packed above, so both loops must go through the
        // batches in the same order.
        first += batch.vertices.size();
    }
    // The last batch may have left the clip on, which would cut whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
    batches.clear();
}

Vec2 CanvasPass::scale() const
{
    return viewport.size() / screenSize();
}

CanvasPass::Batch& CanvasPass::batchFor(const State& state, const Bounds& bounds)
{
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        // Tested before the overlap, because triangles added to the same batch are drawn after its
        // earlier ones anyway. A batch in another state that overlaps ends the search: joining
        // anything older would put the new triangles beneath it.
        if (batch->state == state)
            return *batch;
        if (batch->bounds.overlaps(bounds))
            break;
    }
    return batches.emplace_back(Batch{state});
}

void CanvasPass::apply(const State& state)
{
    (state.texture ? textured : plain).use();
    if (state.texture) {
        // This may upload and bind a texture, so the binding follows it.
        const Pictures::Picture& picture = pictures.flat(*state.texture, state.halvings);
        bindTexture(Unit::Picture, picture.texture);
        glUniform2fv(textured.uniform("extent"), 1, &picture.extent.x);
    }
    setCapability(GL_SCISSOR_TEST, state.clip.has_value());
    if (state.clip) {
        const Vec2 low = glm::round(state.clip->corner() * scale());
        // Both edges are rounded, not the size, so adjoining clips still meet: at a scale of 1.4,
        // 0 to 3 and 3 to 6 become 0 to 4 and 4 to 8. A negative size would be an OpenGL error.
        const Vec2 size = glm::max(glm::round((state.clip->corner() + state.clip->size()) * scale()) - low, 0.f);
        glScissor(viewport.x + low.x, viewport.y + low.y, size.x, size.y);
    }
}

} // namespace kf::render
