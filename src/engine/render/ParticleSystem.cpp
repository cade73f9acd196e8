/*
 * Simulates particles on the CPU, once for each `onAnimate`. Enabling or `play` only sets flags;
 * the next `onAnimate` acts on them, first moving the live particles and then emitting new ones.
 * Systems share one random stream, so the order in which they draw from it affects what each gets.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <utility>

namespace kf {

void ParticleSystem::play()
{
    for (const auto& system : object().getAllInChildren<ParticleSystem>())
        system->restart();
}

void ParticleSystem::stopEmitting()
{
    // Clearing `justEnabled` too keeps a system that was enabled just now from starting at its
    // next `onAnimate`.
    for (const auto& system : object().getAllInChildren<ParticleSystem>())
        system->emitting = system->justEnabled = false;
}

void ParticleSystem::emit(int count)
{
    const auto varied = [this](float value) { return value * (1 - variation * random.value()); };
    for (int i = 0; i < count && running(); ++i) {
        const Vec3 direction = object().rotation() * randomDirection();
        live.push_back({.position = object().position(),
                        .velocity = direction * varied(startSpeed),
                        .color = startColor,
                        .size = varied(startSize),
                        .angle = random.real(0, 360),
                        .spin = random.real(-spin, spin),
                        .lifetime = varied(lifetime)});
    }
}

void ParticleSystem::onEnable()
{
    justEnabled = true;
}

void ParticleSystem::onDisable()
{
    emitting = false;
    live.clear();
}

// New particles come last, so that the briefest flash is drawn once, and from where the object stands this frame.
void ParticleSystem::onAnimate()
{
    if (std::exchange(justEnabled, false) && playOnEnable)
        restart();
    move(Time::delta());
    if (emitting)
        emitOver(Time::delta());
}

void ParticleSystem::restart()
{
    emitting = burstDue = true;
    elapsed = 0;
}

void ParticleSystem::move(float seconds)
{
    // Exponential, so that the loss does not depend on the frame rate: two steps of half the time
    // keep as much as one whole step.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : live) {
        particle.velocity = particle.velocity * speedKept - Axis::up * (gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds / particle.lifetime;
    }
    // Written as a negation so that a NaN age, from 0 / 0 with no lifetime and no time passed, is
    // removed as well.
    std::erase_if(live, [](const Particle& particle) { return !(particle.age < 1); });
}

void ParticleSystem::emitOver(float seconds)
{
    if (std::exchange(burstDue, false))
        emit(burst);
    // Fractions carry over to later frames: 1.5 owed emits one particle and keeps 0.5.
    owed += rate * seconds;
    emit(int(owed));
    owed -= std::floor(owed);
    elapsed += seconds;
    // Checked after emitting, so even a duration of 0 gives the burst and one frame's share.
    emitting = loop || elapsed < duration;
}

Vec3 ParticleSystem::randomDirection()
{
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone. At 180
    // degrees it runs from -1 to 1, the whole sphere.
    const float ahead = random.real(std::cos(radians(spread)), 1);
    const float aside = std::sqrt(std::max(0.f, 1 - ahead * ahead));
    const float turn = random.real(0, 2 * Pi);
    return {aside * std::cos(turn), aside * std::sin(turn), ahead};
}

} // namespace kf
