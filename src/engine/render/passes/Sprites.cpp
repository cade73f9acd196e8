/*
 * Builds the quads of blob shadows and particles on the CPU and hands them to a draw list, in one
 * batch for all shadows and one for each particle system. The batches share the corners vector:
 * each clears it, fills it through addQuad and passes it on, so they cannot be built side by side.
 * The materials are unlit, and light reaches a particle through its vertex colours.
 */
#include "engine/render/passes/Sprites.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/passes/Lighting.h"

namespace kf::render {

namespace {

constexpr Color shadowColor{0.02f, 0.03f, 0.06f, 0.6f};
// Keeps the quad from lying at the same depth as the floor, where the two would flicker.
constexpr float shadowLift = 0.04f;
/// The soft edge of a shadow reaches beyond its radius.
constexpr float shadowSpread = 1.3f;
/// A particle is drawn nearer by this share of its size, so that the wall or floor it came from does not cut it.
constexpr float particleLead = 0.4f;

Material spriteMaterial(std::shared_ptr<Texture> texture, Blending blending)
{
    return {.texture = std::move(texture), .blending = blending, .unlit = true};
}

Image softDisc()
{
    constexpr int side = 32;
    Image image{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Pixels 0 and 31 map to -1 and 1, so the outermost ones are fully clear and the disc
            // has no visible border.
            const float radius = glm::length(Vec2(x, y) / (side - 1.f) * 2.f - 1.f);
            const auto alpha = std::uint8_t(255 * (1 - glm::smoothstep(0.15f, 1.f, radius)));
            image.rgba.insert(image.rgba.end(), {255, 255, 255, alpha});
        }
    }
    return image;
}

/// Particles fade away before they fill the screen, where they would blind the player and cost the most.
float nearFade(float size, float distance)
{
    // A particle of size 1 begins to fade at a distance of about 1.43 and is gone at 0.83.
    return 1 - glm::smoothstep(0.7f, 1.2f, size / distance);
}

} // namespace

Sprites::Sprites() : shadowMaterial(spriteMaterial(std::make_shared<Texture>(softDisc()), Blending::Alpha)) { }

void Sprites::addTo(DrawList& list, const Lighting& lighting)
{
    addShadows(list);
    for (const ParticleSystem* system : ParticleSystem::shown()) {
        // Additive particles glow by themselves and keep their full colour; the others take on the
        // light of the scene.
        if (system->particleCount() > 0 && list.view().shows(*system))
            addParticles(list, *system, system->blending == Blending::Additive ? Vec3(1) : lighting.diffuseLight());
    }
}

void Sprites::addSamplesTo(DrawList& list) const
{
    // All four corners are alike, so the quad covers no pixels, yet its material goes through the
    // drawing like a real one.
    const std::array<Vertex, 4> point;
    list.addQuads(shadowMaterial, point, {});
    for (const ParticleSystem* system : ParticleSystem::all())
        list.addQuads(spriteMaterial(system->texture, system->blending), point, {});
}

void Sprites::addShadows(DrawList& list)
{
    corners.clear();
    for (const BlobShadow* shadow : BlobShadow::shown()) {
        const float reach = shadow->radius * shadowSpread;
        if (list.view().shows(*shadow))
            addQuad(shadow->object().position() + Axis::up * shadowLift, Axis::right * reach, Axis::forward * reach,
                    shadowColor);
    }
    // They lie on the floor, and so beneath everything else that is blended.
    constexpr Vec3 farAway{0, -1e6f, 0};
    list.addQuads(shadowMaterial, corners, farAway);
}

void Sprites::addParticles(DrawList& list, const ParticleSystem& system, Vec3 light)
{
    const Pose& eye = list.view().eye;
    // Quads spanned by the eye's own axes lie parallel to the screen.
    const Vec3 right = eye.rotation * Axis::right, up = eye.rotation * Axis::up;
    corners.clear();
    for (const ParticleSystem::Particle& particle : system.particles()) {
        const float size = particle.size * system.sizeOverLife.at(particle.age);
        const Vec3 toEye = normalized(eye.position - particle.position);
        Color color = particle.color * system.colorOverLife.at(particle.age) * Color(light, 1);
        color.a *= nearFade(size, glm::distance(eye.position, particle.position));
        // Written as a negation so that a NaN, as from size 0 at distance 0, is skipped too.
        if (!(color.a > 0))
            continue;
        const Vec3 centre = particle.position + toEye * (size * particleLead);
        if (system.streak > 0) {
            // Across is at right angles to both the flight and the line of sight, so the streak
            // shows its broad side. Its length is the size plus the way flown in streak seconds:
            // size 0.2 at speed 10 with streak 0.1, seen from the side, gives 1.2.
            const Vec3 across = normalized(glm::cross(particle.velocity, toEye)) * (size / 2);
            addQuad(centre, across, glm::cross(toEye, across) + particle.velocity * (system.streak / 2), color);
        } else {
            // Both half axes turn together and stay at right angles: at 90 degrees right becomes
            // up, and up becomes left.
            const Vec2 turn = Vec2(std::cos(radians(particle.angle)), std::sin(radians(particle.angle))) * (size / 2);
            addQuad(centre, right * turn.x + up * turn.y, up * turn.x - right * turn.y, color);
        }
    }
    list.addQuads(spriteMaterial(system.texture, system.blending), corners, system.object().position());
}

void Sprites::addQuad(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color)
{
    // Clamped first because a brighter colour would not fit a byte; the added half rounds, so 0.5
    // becomes 128.
    const glm::vec<4, std::uint8_t> bytes(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
    // Goes round the quad, with v = 0 at its upper edge.
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        corners.push_back({.position = centre + halfRight * (2 * uv.x - 1) + halfUp * (1 - 2 * uv.y),
                           .uv = uv,
                           .color = {bytes.r, bytes.g, bytes.b, bytes.a}});
    }
}

} // namespace kf::render
