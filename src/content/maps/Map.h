#pragma once

namespace kf {
class Object;
}

namespace kf::content {

inline constexpr int MapCount = 5;

/// Puts the map with that number, from 1, below `parent`: its scenery, colliders, navigation mesh, light and points.
void buildMap(Object& parent, int number);
/// Reads its model ahead of `buildMap`, for a load behind a progress bar.
void preloadMap(int number);

/// The prison, and a camera named "MainCamera" that looks at it.
void buildMenuBackdrop(Object& parent);

} // namespace kf::content
