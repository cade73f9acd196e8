#pragma once

#include "engine/scene/Object.h"

namespace kf::content {

/// The clips that sway the view during a landing, a switch, a reload or a blow. `camera` has its `CameraKick`.
void addCameraClips(Object& camera);
/// The clips that turn a weapon aside for a sprint.
void addSprintClips(Object& weapon);

} // namespace kf::content
