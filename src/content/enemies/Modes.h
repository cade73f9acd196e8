#pragma once

#include "engine/scene/Object.h"

namespace kf::content {

/// Gives the object tagged "Games", which has its `GameResR`, the managers of all modes with their templates, the decoy
/// and the tracer. It also holds on to all that the current mode can spawn, so that no spawn has to read a file.
void addModes(Object& gameplay);
/// Reads those files ahead of `addModes`, for a load behind a progress bar.
void preloadMode();

} // namespace kf::content
