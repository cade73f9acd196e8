#pragma once

#include "engine/render/passes/DrawList.h"

namespace kf {
class ParticleSystem;
}

namespace kf::render {

class Lighting;

/// Turns particles and blob shadows into quads.
class Sprites {
public:
    Sprites();

    void addTo(DrawList& list, const Lighting& lighting);
    /// A quad of each kind that may come.
    void addSamplesTo(DrawList& list) const;

private:
    void addShadows(DrawList& list);
    void addParticles(DrawList& list, const ParticleSystem& system, Vec3 light);
    void addQuad(Vec3 centre, Vec3 halfRight, Vec3 halfUp, Color color);

    Material shadowMaterial;
    std::vector<Vertex> corners;
};

} // namespace kf::render
