#pragma once

#include "engine/assets/ModelData.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/render/RunningList.h"
#include "engine/scene/Component.h"

namespace kf {

class Texture;

/// Camera-facing sprites thrown out along its object's forward axis.
class ParticleSystem : public Component, public RunningList<ParticleSystem> {
public:
    /// In the world: it stays behind when its system moves.
    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        Color color = Colors::white;
        float size = 1;
        float angle = 0;
        float spin = 0;
        /// From 0 at its birth to 1 at its end.
        float age = 0;
        float lifetime = 1;
    };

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
    /// The fastest that a particle turns, in degrees a second.
    float spin = 0;
    /// Above 0, a particle is a streak as long as its flight over that many seconds.
    float streak = 0;
    /// Factors over a particle's life, from 0 to 1.
    Curve sizeOverLife{{{0, 1}}};
    Gradient colorOverLife{{{0, Colors::white}, {1, {1, 1, 1, 0}}}};

    /// Starts emitting from the beginning, also for the systems below it.
    void play();
    /// Stops emitting, also below it; live particles go on.
    void stopEmitting();
    void emit(int count);
    int particleCount() const { return int(live.size()); }
    std::span<const Particle> particles() const { return live; }

    /// The stream that all systems draw from starts again, as in a new process.
    static void resetRandom() { random = RandomStream(randomSeed); }

private:
    void onEnable() override;
    void onDisable() override;
    void onAnimate() override;

    void restart();
    void move(float seconds);
    void emitOver(float seconds);
    Vec3 randomDirection();

    static constexpr std::uint64_t randomSeed = 7;
    static inline RandomStream random{randomSeed};

    std::vector<Particle> live;
    bool justEnabled = false;
    bool emitting = false;
    bool burstDue = false;
    float elapsed = 0;
    float owed = 0;
};

} // namespace kf
