#pragma once

#include "engine/assets/ModelData.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace kf {

class Texture;

/// Camera-facing sprites thrown out along its object's forward axis.
class ParticleSystem : public Component {
public:
    std::shared_ptr<Texture> texture;
    Blending blending = Blending::Alpha;
    bool playOnEnable = true;
    /// Particles at the moment of `play`, and then each second for `duration` seconds, or for ever with `loop`.
    int burst = 0;
    float rate = 0;
    float duration = 1;
    bool loop = false;

    float lifetime = 1;
    float startSize = 1;
    float startSpeed = 1;
    Color startColor = Colors::white;
    /// The share by which each particle's lifetime, size and speed may fall short.
    float variation = 0.3f;
    /// Half the angle of the cone; 180 is every direction.
    float spread = 25;
    /// Downward acceleration.
    float gravity = 0;
    float drag = 0;
    /// Factors over a particle's life, from 0 to 1.
    Curve sizeOverLife{{{0, 1}}};
    Gradient colorOverLife{{{0, Colors::white}, {1, {1, 1, 1, 0}}}};

    /// Starts emitting from the beginning, also for the systems below it.
    void play();
    /// Stops emitting, also below it; live particles go on.
    void stopEmitting();
    void emit(int count);
    int particleCount() const;
};

} // namespace kf
