#pragma once

#include "engine/render/ParticleSystem.h"

namespace kf::content {

/// The particles of one layer of an effect; see `ParticleSystem` for the meaning of the values.
struct Spray {
    /// A picture in textures/.
    const char* picture = "smoke";
    Blending blending = Blending::Alpha;
    Color color = Colors::white;
    int burst = 1;
    float lifetime = 1;
    float size = 1;
    /// Its size at the end, as a multiple of that at the start.
    float growth = 1;
    float speed = 0;
    float spread = 180;
    float gravity = 0;
    float drag = 0;
    float spin = 0;
    float streak = 0;
    /// The share of its life after which it starts to fade, and the tint that it fades to.
    float fadeFrom = 0.2f;
    Vec3 fadeTint{1};

    std::shared_ptr<Texture> texture() const;
};

/// Bursts once when it is enabled.
ParticleSystem& addSpray(Object& object, const Spray& spray);

} // namespace kf::content
