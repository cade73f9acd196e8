#pragma once

#include "Stance.h"

namespace kf::bake {

/// A way of walking or running on the spot. A foot on the ground moves back at exactly `speed`.
struct Gait {
    float speed = 1.75f;
    /// Seconds for two steps.
    float period = 0.9f;
    /// The share of the period that each foot is on the ground.
    float contact = 0.55f;
    /// The share of a foot's travel on the ground that lies before the hips.
    float lead = 0.42f;
    /// How high each foot is lifted.
    std::array<float, 2> lift{0.06f, 0.06f};
    float feetOut = 0.09f;
    float hipHeight = 0.93f;
    /// How far the hips rise over the standing leg; a runner's sink instead.
    float bob = 0.022f;
    float sway = 0.018f;
    float lean = 4;
};

inline constexpr Gait Walk{};
inline constexpr Gait Sneak{.period = 0.84f, .feetOut = 0.12f, .hipHeight = 0.85f, .bob = 0.012f, .lean = 20};
inline constexpr Gait Run{.speed = 3.5f,
                          .period = 0.7f,
                          .contact = 0.33f,
                          .lead = 0.36f,
                          .lift = {0.26f, 0.26f},
                          .feetOut = 0.08f,
                          .hipHeight = 0.925f,
                          .bob = -0.03f,
                          .sway = 0.01f,
                          .lean = 14};

/// The left heel strikes at phase 0, the right at 0.5.
Stance striding(const Gait& gait, float phase);

} // namespace kf::bake
