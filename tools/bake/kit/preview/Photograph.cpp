/*
 * Renders a posed model by casting rays on the processor. The camera is placed first, then an
 * Exposure prepares the tracer, the light and the reduced textures, and rows of pixels are
 * computed in parallel from that read-only state. A ray goes on through see-through surfaces until
 * something opaque or the sky ends it, and lit surfaces send a second ray towards the sun.
 * Finished pictures can be joined into one sheet.
 */
#include "bake/kit/preview/Photograph.h"

#include "bake/kit/Output.h"
#include "bake/kit/materials/Texture.h"
#include "bake/kit/shapes/Brush.h"

#include <algorithm>

namespace kf::bake {

namespace {

constexpr float Step = 1e-4f;

// The light is turned with the view, so it comes from the upper left behind the viewer at any
// angle. Fog starts so far off that it leaves ordinary subjects alone.
Atmosphere studioLight(const Viewpoint& viewpoint)
{
    return {.towardSun = normalized(viewpoint.rotation * Vec3(-0.45f, 0.7f, -0.6f)),
            .fogStart = 1e5f,
            .fogEnd = 2e5f,
            .sky = {.zenith = {0.3f, 0.36f, 0.45f}, .horizon = {0.5f, 0.55f, 0.6f}, .clouds = 0}};
}

Vec3 skyColor(const Atmosphere& air, Vec3 direction)
{
    const float height = std::max(direction.y, 0.f);
    const float nearSun = std::max(glm::dot(direction, air.towardSun), 0.f);
    const Vec3 clear = blend(air.sky.horizon, air.sky.zenith, 1 - std::pow(1 - height, 4.f))
                       + air.sunColor * (0.3f * std::pow(nearSun, 24.f) + std::pow(nearSun, 900.f));
    // Dividing by the height spreads the clouds over a flat layer, so they crowd together towards
    // the horizon. The added 0.2 keeps the divisor above zero there.
    const float density = Noise::fractal(Vec2(direction.x, direction.z) / (height + 0.2f) / 8.f, 10, 1, 5);
    // More clouds lower the density at which one begins, from 0.75 down to 0.3.
    const float edge = blend(0.75f, 0.3f, air.sky.clouds);
    const float cloud = air.sky.clouds > 0 ? ramp(density, edge, edge + 0.2f) * ramp(height, 0, 0.15f) : 0;
    return blend(clear, air.sky.horizon * 0.75f + air.sunColor * 0.35f, cloud * 0.8f);
}

/// A picture and ever smaller copies of it.
std::vector<Image> withReductions(const Image& picture)
{
    std::vector<Image> levels{picture};
    // Halves until the shorter side is below 16: a picture of 256 pixels gets six levels, the last
    // of 8.
    while (std::min(levels.back().width, levels.back().height) >= 16)
        levels.push_back(levels.back().resized(levels.back().width / 2, levels.back().height / 2));
    return levels;
}

// Keeps references to the subject, viewpoint and film, which must outlive it. Nothing changes
// after construction, so threads can share one instance.
class Exposure {
public:
    // The film's atmosphere wins over the model's, and the studio light serves when both are
    // absent.
    Exposure(const PosedModel& subject, const Viewpoint& viewpoint, const Film& film)
        : subject(subject),
          viewpoint(viewpoint),
          film(film),
          tracer(subject.corners()),
          air(film.atmosphere.value_or(subject.model.atmosphere.value_or(studioLight(viewpoint)))),
          pixelAngle(2 * std::tan(radians(viewpoint.fieldOfView / 2)) / float(film.height))
    {
        air.towardSun = normalized(air.towardSun);
        for (const Image& picture : subject.model.images)
            pictures.push_back(withReductions(picture));
    }

    Color pixel(int x, int y) const
    {
        Color sum{0};
        for (int i = 0; i < film.samples * film.samples; ++i) {
            const Vec2 at = Vec2(x, y) + (Vec2(i % film.samples, i / film.samples) + 0.5f) / float(film.samples);
            // Picture rows run downwards while the view's y axis points up, hence the minus sign
            // on y below.
            const Vec2 offset = (at - Vec2(film.width, film.height) / 2.f) * pixelAngle;
            sum += seenAlong({viewpoint.eye, viewpoint.rotation * glm::normalize(Vec3(offset.x, -offset.y, 1))}, 0);
        }
        // The sum is premultiplied, so dividing by its alpha restores the plain colour: two full
        // red hits out of four rays give red 1 with alpha 0.5. Step avoids 0 / 0 when each ray
        // missed.
        return {Vec3(sum) / std::max(sum.a, Step), sum.a / float(film.samples * film.samples)};
    }

private:
    /// Premultiplied by its alpha.
    Color seenAlong(const Ray& ray, float from) const
    {
        const auto hit = tracer.cast(ray, INFINITY, from);
        if (!hit)
            return film.transparent ? Color(0) : Color(glm::min(skyColor(air, ray.direction), 1.f), 1);
        // Starts again slightly beyond this hit, so the same surface is not met twice. It is a
        // function because an opaque surface never needs the rest of the ray.
        const auto behind = [&] { return seenAlong(ray, hit->distance * (1 + Step / 10)); };
        const MaterialData& material = materialAt(*hit);
        if (hit->fromBehind && !material.twoSided)
            return behind();
        Vertex point = subject.vertexAt(*hit);
        // A two-sided surface seen from behind is lit as if it faced the viewer.
        point.normal *= hit->fromBehind ? -1.f : 1.f;
        const Color paint = paintAt(*hit, point, ray);
        const float cover = material.blending == Blending::Opaque ? 1 : paint.a;
        if (cover <= 0)
            return behind();
        const Vec3 color = glm::min(material.unlit ? Vec3(paint) : lit(Vec3(paint), point, material, ray), 1.f);
        const float haze = clamp01((hit->distance - air.fogStart) / (air.fogEnd - air.fogStart));
        // Adds light but no alpha, so a glow does not cover what is behind it. Haze weakens it
        // instead of turning it into fog colour.
        if (material.blending == Blending::Additive)
            return glm::min(behind() + Color(color * cover * (1 - haze), 0), 1.f);
        const Color front(blend(color, air.fogColor, haze), 1);
        return cover >= 1 ? front : blend(behind(), front, cover);
    }

    const MaterialData& materialAt(const RayTracer::Hit& hit) const
    {
        return subject.model.materials.at(subject.materials[hit.triangle]);
    }

    Color paintAt(const RayTracer::Hit& hit, const Vertex& point, const Ray& ray) const
    {
        const MaterialData& material = materialAt(hit);
        const Color flat = material.color * fromBytes(point.color);
        if (material.texture < 0)
            return flat;
        const std::vector<Image>& levels = pictures[material.texture];
        const Vertex* corner = &subject.vertices[std::size_t(hit.triangle) * 3];
        const Vec3 uvArea = glm::cross(Vec3(corner[1].uv - corner[0].uv, 0), Vec3(corner[2].uv - corner[0].uv, 0));
        const Vec3 area = glm::cross(corner[1].position - corner[0].position, corner[2].position - corner[0].position);
        // The ratio of the triangle's area in the texture to its area as seen along the ray; its
        // root gives texels per unit of length. Both cross products are twice the area, which
        // cancels.
        const float texels = float(levels[0].width) * std::sqrt(std::abs(uvArea.z / glm::dot(area, ray.direction)));
        const float covered = std::max(1.f, texels * hit.distance * pixelAngle / float(film.samples));
        // Four texels under a sample give log2 = 2, the level at a quarter of the width. The lower
        // bound of 1 above keeps the index from going negative.
        return flat * sample(levels[std::size_t(std::min(float(levels.size() - 1), std::log2(covered)))], point.uv);
    }

    Vec3 lit(Vec3 paint, const Vertex& point, const MaterialData& material, const Ray& ray) const
    {
        // Doubling lets a lightmap value of 0.5 leave the paint as it is and brighter values raise
        // it. Without a lightmap, the normal's height mixes light from below and above.
        const Vec3 ambient = material.lightmap >= 0
                                 ? Vec3(sample(pictures[material.lightmap][0], point.lightmapUv)) * 2.f
                                 : blend(air.ambientBelow, air.ambientAbove, point.normal.y / 2 + 0.5f);
        const float facing = glm::dot(point.normal, air.towardSun);
        if (facing <= 0 || isShadowed(point))
            return paint * ambient;
        const float glint = std::max(0.f, glm::dot(point.normal, normalized(air.towardSun - ray.direction)));
        return paint * (ambient + air.sunColor * facing) + air.sunColor * material.gloss * std::pow(glint, 32.f);
    }

    bool isShadowed(const Vertex& point) const
    {
        // Lifts the start off the surface so that it does not shadow itself. The gap grows with
        // the distance from the origin, as float rounding does: 0.001 at 0 and 0.01 at 90.
        const Ray ray{point.position + point.normal * Step * (10 + glm::length(point.position)), air.towardSun};
        for (auto hit = tracer.cast(ray); hit; hit = tracer.cast(ray, INFINITY, hit->distance * (1 + Step))) {
            const MaterialData& material = materialAt(*hit);
            // Blended and unlit surfaces cast no shadow; the loop steps past them and looks
            // further.
            if (material.blending == Blending::Opaque && !material.unlit)
                return true;
        }
        return false;
    }

    const PosedModel& subject;
    const Viewpoint& viewpoint;
    const Film& film;
    RayTracer tracer;
    Atmosphere air;
    // The size of a pixel at distance 1: 2 * 0.364 / 432 = 0.0017 for 40 degrees and 432 rows.
    float pixelAngle;
    // One list of levels for each image of the model, in the same order, with the full size first.
    std::vector<std::vector<Image>> pictures;
};

} // namespace

Viewpoint Viewpoint::looking(Vec3 eye, Vec3 target, float fieldOfView)
{
    return {eye, lookRotation(target - eye), fieldOfView};
}

Viewpoint Viewpoint::framing(const PosedModel& subject, Vec3 angles, float aspect, float fieldOfView)
{
    constexpr float Filled = 0.93f;
    const Quat rotation = fromEuler(angles);
    // Half the view's width and height at depth 1, reduced to leave a margin of 7%.
    const Vec2 slope = Vec2(aspect, 1) * std::tan(radians(fieldOfView / 2)) * Filled;
    // Each side of the view is pushed in until it touches the subject; the eye is where opposite sides meet.
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Vertex& vertex : subject.vertices) {
        const Vec3 p = glm::conjugate(rotation) * vertex.position;
        low = glm::min(low, Vec2(p) + slope * p.z);
        high = glm::max(high, Vec2(p) - slope * p.z);
    }
    // With a slope of 0.5 and points at x = -1 and 1 in the plane z = 0, low is -1 and high is 1,
    // so the depth is -2: two units back. The smaller depth is further away and fits both
    // directions. The subject needs at least one vertex.
    const Vec2 depth = (low - high) / (2.f * slope);
    return {rotation * Vec3((low + high) / 2.f, std::min(depth.x, depth.y)), rotation, fieldOfView};
}

Image photograph(const PosedModel& subject, const Viewpoint& viewpoint, const Film& film)
{
    const Exposure exposure(subject, viewpoint, film);
    // Allocated in full beforehand, so that each row writes to bytes of its own and the threads
    // need no lock.
    Image picture{film.width, film.height, Bytes(std::size_t(film.width) * film.height * 4)};
    inParallel(film.height, [&](std::size_t y) {
        for (int x = 0; x < film.width; ++x)
            std::ranges::copy(toBytes(exposure.pixel(x, int(y))), &picture.rgba[(y * film.width + x) * 4]);
    });
    return picture;
}

Image contactSheet(const std::vector<Image>& pictures, int columns)
{
    // An empty list throws here. The first picture sets the size that the others must share.
    const int width = pictures.at(0).width, height = pictures[0].height, count = int(pictures.size());
    columns = std::min(columns, count);
    // Rounds the rows up: seven pictures in three columns need (7 + 2) / 3 = 3 rows.
    Image sheet{width * columns, height * ((count + columns - 1) / columns)};
    sheet.rgba.resize(std::size_t(sheet.width) * sheet.height * 4);
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < height; ++y) {
            // Picture 4 of a sheet with three columns starts one row down and one picture to the
            // right.
            const std::size_t start = std::size_t(i / columns * height + y) * sheet.width + i % columns * width;
            std::copy_n(&pictures[i].rgba[std::size_t(y) * width * 4], width * 4, &sheet.rgba[start * 4]);
        }
    }
    return sheet;
}

} // namespace kf::bake
