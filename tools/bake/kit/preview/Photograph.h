#pragma once

#include "bake/kit/trace/PosedModel.h"

namespace kf::bake {

struct Viewpoint {
    Vec3 eye{0};
    Quat rotation{1, 0, 0, 0};
    /// The vertical angle.
    float fieldOfView = 40;

    static Viewpoint looking(Vec3 eye, Vec3 target, float fieldOfView);
    /// Turned by (pitch, yaw, roll), and just far enough away to show all of `subject` in a picture `aspect` times as
    /// wide as high. At yaw 0 it looks along +z, so yaw 180 shows a person's face.
    static Viewpoint framing(const PosedModel& subject, Vec3 angles, float aspect, float fieldOfView = 25);
};

struct Film {
    int width = 768;
    int height = 432;
    /// Each pixel is the mean of this many rays each way.
    int samples = 2;
    /// No sky: the picture is see-through around the model.
    bool transparent = false;
    /// Replaces the model's own light. With neither, a studio light shines over the viewer's shoulder.
    std::optional<Atmosphere> atmosphere;
};

/// A picture of a model, lit as the game lights it, made without a display.
Image photograph(const PosedModel& subject, const Viewpoint& viewpoint, const Film& film = {});

/// Pictures of one size, in rows.
Image contactSheet(const std::vector<Image>& pictures, int columns);

} // namespace kf::bake
