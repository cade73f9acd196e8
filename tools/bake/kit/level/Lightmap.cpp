/*
 * Works out the light on each texel by tracing rays against the faces that block light. A rough
 * pass first stores all the light that reaches each texel. A finer pass then looks that up
 * wherever its rays land, which gives the bounce. The result is smoothed, spread into dark texels
 * and painted, and patches without light are noted as buried. Pointers into the caller's faces tie
 * these steps together, so that list must stay as it is until the picture is done.
 */
#include "bake/kit/level/Lightmap.h"

#include "bake/kit/Output.h"
#include "bake/kit/level/Atlas.h"
#include "bake/kit/materials/Texture.h"
#include "bake/kit/trace/RayTracer.h"

#include <algorithm>

namespace kf::bake {

namespace {

constexpr int RoughRays = 8;
// With the share below, a texel is given up at the second back among 8 rays (limit 1.6), or at the
// ninth among 44 (limit 8.8).
constexpr int FineRays = 44;
/// A texel that sees the backs of faces along this share of its rays is inside something.
constexpr float BuriedShare = 0.2f;
constexpr float BounceStrength = 0.75f;
/// Stands in for all later bounces, as a share of the ambient light from below. It fades out in corners of this size.
constexpr float FillStrength = 0.6f;
constexpr float CornerSize = 2.2f;

/// Light for each texel, or none where it is unused or buried.
using Lighting = std::vector<std::optional<Vec3>>;

// Keeps the order of the faces, since the number of a triangle that the tracer hits is used as an
// index into this list.
std::vector<const Face*> blockersAmong(const std::vector<Face>& faces)
{
    std::vector<const Face*> blockers;
    for (const Face& face : faces) {
        if (face.blocksLight)
            blockers.push_back(&face);
    }
    return blockers;
}

// Gives exactly three corners for each face, so triangle n of the tracer is face n of the list.
std::vector<Vec3> cornersOf(const std::vector<const Face*>& faces)
{
    std::vector<Vec3> corners;
    for (const Face* face : faces) {
        for (const Vertex& corner : face->corners)
            corners.push_back(corner.position);
    }
    return corners;
}

template <class Visit>
void forEachTexel(const Patch& patch, Visit visit)
{
    for (int y = patch.y; y < patch.y + patch.height; ++y) {
        for (int x = patch.x; x < patch.x + patch.width; ++x)
            visit(x, y, y * Atlas::Width + x);
    }
}

/// The weighted mean of the lit texels around one, within its patch.
std::optional<Vec3> meanAround(const Lighting& light, const Patch& patch, int x, int y)
{
    // The fourth part sums the weights: 9 for the middle, 3 beside it and 1 at the corners. If
    // only a side texel of 2 and a corner texel of 0.4 are lit, the mean is (3 * 2 + 0.4) / 4 =
    // 1.6. Staying within the patch keeps out the light of unrelated surfaces, as patches have no
    // margins.
    Vec4 sum{0};
    for (int row = std::max(y - 1, patch.y); row <= std::min(y + 1, patch.y + patch.height - 1); ++row) {
        for (int column = std::max(x - 1, patch.x); column <= std::min(x + 1, patch.x + patch.width - 1); ++column) {
            if (const auto& value = light[row * Atlas::Width + column])
                sum += Vec4(*value, 1) * float((row == y ? 3 : 1) * (column == x ? 3 : 1));
        }
    }
    return sum.w > 0 ? std::optional(Vec3(sum) / sum.w) : std::nullopt;
}

// Does one bake. The atlas, the blockers and the tracer are set up in the order of their
// declaration, and the tracer is built from the blockers, so it must stay below them.
class Baker {
public:
    Baker(std::vector<Face>& faces, const Atmosphere& air, const std::vector<Lamp>& lamps)
        : air(air), lamps(lamps), atlas(faces), blockers(blockersAmong(faces)), tracer(cornersOf(blockers))
    {
    }

    Image bake()
    {
        // Lamplight does not depend on bounces, so it is traced once and serves both passes.
        const Lighting lamplight = forAllTexels([&](const Texel& texel, int) { return lampsAt(texel); });
        // `bounced` is still empty while this pass runs, so `lightAlong` falls back on the ambient
        // light. The sun is added here but not in the fine pass, so the picture holds sunlight
        // only as it bounces off things.
        bounced = forAllTexels([&](const Texel& texel, int index) {
            return gather(texel, index, RoughRays).value_or(Vec3(0)) + *lamplight[index] + sunAt(texel);
        });
        Lighting light = forAllTexels([&](const Texel& texel, int index) {
            const auto gathered = gather(texel, index, FineRays);
            return gathered ? std::optional(*gathered + *lamplight[index]) : std::nullopt;
        });
        smoothAndSpread(light);
        markBuried(light);
        return paint(Atlas::Width, atlas.height, [&](Vec2 uv) {
            // Halved so that light up to 2 fits into the range 0 to 1: light of 1.5 is stored as
            // 0.75.
            return Color(light[indexAt(uv)].value_or(air.ambientBelow * FillStrength) / 2.f, 1);
        });
    }

    // Addresses within the caller's list, by which `bakeLightmap` finds the faces to remove. This
    // needs patches that refer to those faces and do not copy them.
    std::vector<const Face*> buried;

private:
    template <class LightAt>
    Lighting forAllTexels(LightAt lightAt) const
    {
        Lighting light(atlas.texels.size());
        // Each job writes only the texels of its own row, so no lock is needed as long as
        // `lightAt` changes nothing shared.
        inParallel(atlas.height, [&](std::size_t row) {
            for (int index = int(row) * Atlas::Width; index < int(row + 1) * Atlas::Width; ++index) {
                if (atlas.texels[index].used)
                    light[index] = lightAt(atlas.texels[index], index);
            }
        });
        return light;
    }

    // Both coordinates must stay below 1, as a y of 1 would give a row past the last.
    int indexAt(Vec2 uv) const { return int(uv.y * float(atlas.height)) * Atlas::Width + int(uv.x * Atlas::Width); }

    Vec3 sunAt(const Texel& texel) const
    {
        const float facing = glm::dot(texel.normal, air.towardSun);
        return facing > 0 && !tracer.cast({texel.position, air.towardSun}) ? air.sunColor * facing : Vec3(0);
    }

    Vec3 lampsAt(const Texel& texel) const
    {
        // A lamp is a glowing body, so a wall right behind it still gets some of its light.
        constexpr float Wrap = 0.35f;
        Vec3 sum{0};
        for (const Lamp& lamp : lamps) {
            // Falls from 1 at the lamp to 0 at its range, and is squared below: halfway out, a
            // quarter of the light is left.
            const float nearness = 1 - glm::distance(texel.position, lamp.position) / lamp.range;
            const float facing = glm::dot(texel.normal, normalized(lamp.position - texel.position));
            if (nearness > 0 && facing > 0 && tracer.isClear(texel.position, lamp.position))
                sum += lamp.color * lamp.intensity * nearness * nearness * blend(Wrap, 1.f, facing);
        }
        return sum;
    }

    std::optional<Vec3> gather(const Texel& texel, int index, int rays) const
    {
        constexpr float GoldenAngle = 2.39996f;
        // The helper axis must not run along the normal, or the cross product would vanish. Floors
        // and ceilings therefore use the other axis.
        const Vec3 side =
            glm::normalize(glm::cross(texel.normal, std::abs(texel.normal.y) < 0.9f ? Axis::up : Axis::right));
        const Vec3 other = glm::cross(texel.normal, side);
        // Each texel turns the same spiral of rays by its own angle, which makes noise instead of
        // bands. The angle depends on the index alone, so a bake can be repeated.
        const float twist = Noise::hash(index, 0, 1) * 2 * Pi;
        Vec3 sum{0};
        int backs = 0;
        for (int ray = 0; ray < rays; ++ray) {
            // Rays crowd towards the normal in proportion to their cosine, so a plain mean is
            // enough. The first of 8 has a spread of 0.0625 and leans 0.25 to the side, the last
            // 0.97.
            const float spread = (float(ray) + 0.5f) / float(rays), angle = twist + float(ray) * GoldenAngle;
            const Vec3 direction = (side * std::cos(angle) + other * std::sin(angle)) * std::sqrt(spread)
                                   + texel.normal * std::sqrt(1 - spread);
            if (const auto seen = lightAlong({texel.position, direction}))
                sum += *seen;
            else if (float(++backs) > BuriedShare * float(rays))
                return {};
        }
        // Never divides by zero, because too many backs have already ended the loop.
        return sum / float(rays - backs);
    }

    /// None for the back of a face, and for the emptiness under the ground.
    std::optional<Vec3> lightAlong(const Ray& ray) const
    {
        // Rays have length 1, so this means more than 30 degrees below the horizon. A shallower
        // ray that hits nothing sees the sky.
        constexpr float BelowHorizon = -0.5f;
        const auto hit = tracer.cast(ray);
        if (!hit)
            return ray.direction.y < BelowHorizon ? std::nullopt : std::optional(air.ambientAbove);
        const Face& face = *blockers[hit->triangle];
        if (hit->fromBehind && !face.twoSided)
            return {};
        // Also stands in for faces without texels of their own, such as parts on nodes.
        Vec3 arriving = air.ambientAbove;
        if (face.takesLight && !bounced.empty()) {
            const auto& [a, b, c] = face.corners;
            const Vec2 uv = a.lightmapUv * hit->shares.x + b.lightmapUv * hit->shares.y + c.lightmapUv * hit->shares.z;
            arriving = bounced[indexAt(uv)].value_or(Vec3(0));
        }
        // A hit close by means a corner: there the fill fades to nothing and the bounce to 0.6 of
        // its strength.
        const float openness = ramp(hit->distance, 0, CornerSize);
        return face.color * arriving * BounceStrength * blend(0.6f, 1.f, openness)
               + air.ambientBelow * FillStrength * openness;
    }

    /// Evens out the noise, and carries light a little way in under what stands on a surface.
    void smoothAndSpread(Lighting& light) const
    {
        // The first step rewrites every texel, and later ones only those still dark, so light
        // creeps in by three texels at most.
        constexpr int SpreadSteps = 3;
        for (int step = 0; step < SpreadSteps; ++step) {
            // Reading from a copy keeps the result free of the order in which texels are visited.
            const Lighting before = light;
            for (const Patch& patch : atlas.patches) {
                forEachTexel(patch, [&](int x, int y, int index) {
                    if (step == 0 || !before[index])
                        light[index] = meanAround(before, patch, x, y);
                });
            }
        }
    }

    void markBuried(const Lighting& light)
    {
        for (const Patch& patch : atlas.patches) {
            bool lit = false;
            forEachTexel(patch, [&](int, int, int index) { lit = lit || light[index]; });
            if (lit || isExposedInTheMiddle(patch))
                continue;
            for (const Face& face : patch.faces)
                buried.push_back(&face);
        }
    }

    /// A small face may have all its texels, which lie at its corners, inside other things and still show between them.
    bool isExposedInTheMiddle(const Patch& patch) const
    {
        Texel middle;
        float count = 0;
        // Unused texels are summed but not counted, so they must hold zeros.
        forEachTexel(patch, [&](int, int, int index) {
            middle.position += atlas.texels[index].position;
            middle.normal += atlas.texels[index].normal;
            count += atlas.texels[index].used ? 1 : 0;
        });
        return count > 0 && gather({middle.position / count, normalized(middle.normal)}, 0, FineRays);
    }

    const Atmosphere& air;
    const std::vector<Lamp>& lamps;
    Atlas atlas;
    std::vector<const Face*> blockers;
    RayTracer tracer;
    /// All the light that reaches each texel, roughly; empty until it is known.
    Lighting bounced;
};

} // namespace

Image bakeLightmap(std::vector<Face>& faces, const Atmosphere& air, const std::vector<Lamp>& lamps)
{
    Baker baker(faces, air, lamps);
    Image picture = baker.bake();
    // Sorted for the binary search. Each face is tested at its old address, before later ones move
    // down into the gaps.
    std::ranges::sort(baker.buried);
    std::erase_if(faces, [&](const Face& face) { return std::ranges::binary_search(baker.buried, &face); });
    return picture;
}

} // namespace kf::bake
