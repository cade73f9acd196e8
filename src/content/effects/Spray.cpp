/*
 * Turns a Spray description into a ParticleSystem on an object; each call adds another system, so
 * layers can share one object.
 */
#include "content/effects/Spray.h"

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace kf::content {

std::shared_ptr<Texture> Spray::texture() const
{
    return Texture::load(std::string("textures/") + picture);
}

ParticleSystem& addSpray(Object& object, const Spray& spray)
{
    auto& system = object.add<ParticleSystem>();
    system.texture = spray.texture();
    system.blending = spray.blending;
    system.startColor = spray.color;
    system.burst = spray.burst;
    system.duration = 0;
    system.lifetime = spray.lifetime;
    system.startSize = spray.size;
    system.startSpeed = spray.speed;
    system.variation = spray.burst > 1 ? 0.55f : 0.25f;
    system.spread = spray.spread;
    system.gravity = spray.gravity;
    system.drag = spray.drag;
    system.spin = spray.spin;
    system.streak = spray.streak;
    // Most of the change comes early: a growth of 2.6 gives 1.96 times the size after a quarter of
    // the life, and 2.6 at the end.
    system.sizeOverLife = {{{0, 1}, {0.25f, blend(1.f, spray.growth, 0.6f)}, {1, spray.growth}}};
    // The colour holds until fadeFrom, then moves to the tint as alpha falls to 0.
    system.colorOverLife = {{{spray.fadeFrom, Colors::white}, {1, Color(spray.fadeTint, 0)}}};
    return system;
}

} // namespace kf::content
