#pragma once

#include "engine/scene/Object.h"

namespace kf {

using Points = std::vector<Ref<Object>>;

/// The named places of the current map. What the map lacks reads as none.
namespace MapPoints {

inline constexpr std::string_view Free = "FreePoint";
inline constexpr std::string_view Hide = "HidePoint";
inline constexpr std::string_view Objectives = "BombBreak";
inline constexpr std::string_view Crystal = "DestroyObjPos";
inline constexpr std::string_view Medical = "Medical";

/// A node that serves the whole map, or one of the area that the sniper level's spot overlooks.
Ref<Object> onMap(std::string_view name);
Ref<Object> inArea(std::string_view name);
/// The node and all below it.
Points below(Ref<Object> node);
/// The places of `count` different points, drawn at random; of all of them if there are fewer.
std::vector<Vec3> draw(Points points, int count);

} // namespace MapPoints

} // namespace kf
