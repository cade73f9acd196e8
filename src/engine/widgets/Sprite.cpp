/*
 * Builds a sprite as triangles around its middle and gives them to the canvas. A straight fill
 * cuts both axes into three slices, shortens one axis to the filled share and adds the pieces that
 * are left; a clockwise fill makes a fan and ignores `border`. Positions and picture shares are
 * cut together, so a partial fill reveals the picture and does not squeeze it.
 */
#include "engine/widgets/Sprite.h"

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/widgets/SpriteFiles.h"

#include <glm/common.hpp>

#include <array>

namespace kf {

namespace {

/// A corner before it is placed: from the sprite's middle, and as shares of the picture from its bottom left.
struct Corner {
    Vec2 local;
    Vec2 share;
};

/// Where one axis of a sprite is cut into slices.
struct Cuts {
    std::array<float, 4> local;
    std::array<float, 4> share;

    Cuts(float length, float border, float naturalLength)
    {
        // A length of 100 with a border of 10 and a natural length of 40 is cut at -50, -40, 40
        // and 50, with shares 0, 0.25, 0.75 and 1. In a sprite shorter than two borders, the edges
        // meet in the middle.
        const float half = length / 2;
        const float edge = std::min(border, half);
        const float edgeShare = border > 0 ? border / naturalLength : 0;
        local = {-half, edge - half, half - edge, half};
        share = {0, edgeShare, 1 - edgeShare, 1};
    }

    void keepFirst(float amount)
    {
        const float end = blend(local[0], local[3], amount);
        for (int i = 1; i < 4; ++i) {
            // Cuts beyond the end move onto it, which leaves empty slices. In the example above,
            // half keeps -50, -40, 0 and 0, with shares 0, 0.25, 0.5 and 0.5. The cut before is
            // never past `end`, so the division is not by zero.
            if (local[i] <= end)
                continue;
            share[i] = blend(share[i - 1], share[i], (end - local[i - 1]) / (local[i] - local[i - 1]));
            local[i] = end;
        }
    }
};

void addSlices(std::vector<Corner>& corners, const Cuts& across, const Cuts& up)
{
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Without a border just the middle slice has an area.
            if (across.local[x + 1] <= across.local[x] || up.local[y + 1] <= up.local[y])
                continue;
            for (const auto& [i, j] : {std::pair{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y}, {x + 1, y + 1}, {x, y + 1}})
                corners.push_back({{across.local[i], up.local[j]}, {across.share[i], up.share[j]}});
        }
    }
}

void addFan(std::vector<Corner>& corners, Vec2 size, float amount)
{
    const auto onRim = [size](float turns) {
        const Vec2 direction{std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)};
        // Dividing by the larger part puts the point on the edge of a square, not on a circle: a
        // quarter turn gives (0.5, 0), the middle of the right edge.
        const Vec2 point = direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
        return Corner{point * size, point + 0.5f};
    };
    // The square's corners lie on odd eighths, so no triangle cuts one off.
    constexpr float eighth = 0.125f;
    for (float from = 0; from < amount; from += eighth)
        corners.insert(corners.end(), {{{0, 0}, {0.5f, 0.5f}}, onRim(std::min(from + eighth, amount)), onRim(from)});
}

} // namespace

Vec2 Sprite::naturalSize(const std::string& name)
{
    const Texture* picture = SpriteFiles::find(name);
    return picture ? Vec2(picture->width(), picture->height()) / texelsPerUnit : Vec2{0};
}

void Sprite::draw(const Backdrop& backdrop)
{
    const Texture* picture = SpriteFiles::find(spriteName);
    if (!picture && spriteName != solid)
        return;
    const Vec2 natural = picture ? naturalSize(spriteName) : size;
    const Vec2 shown = keepAspect ? natural * std::min(size.x / natural.x, size.y / natural.y) : size;

    // Static, to reuse the memory from one sprite to the next; `draw` must therefore stay on one
    // thread.
    static std::vector<Corner> corners;
    corners.clear();
    if (fill == Fill::Clockwise) {
        addFan(corners, shown, filled);
    } else {
        Cuts across(shown.x, border, natural.x), up(shown.y, border, natural.y);
        (fill == Fill::FromLeft ? across : up).keepFirst(filled);
        addSlices(corners, across, up);
    }

    static std::vector<CanvasVertex> vertices;
    vertices.clear();
    for (const auto& [local, share] : corners)
        vertices.push_back({drawnAt(local, backdrop), {share.x, 1 - share.y}, color * backdrop.tint});
    Canvas::triangles(picture, vertices);
}

} // namespace kf
