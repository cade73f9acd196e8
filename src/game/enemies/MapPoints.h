#pragma once

#include "engine/scene/Object.h"

#include <functional>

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
/// Makes something at each of `count` different points drawn at random, or at all of them if there are fewer. Each
/// point is drawn just before its thing is made, so what the making draws comes before the next point.
void eachDrawn(Points points, int count, const std::function<void(Vec3)>& make);

} // namespace MapPoints

} // namespace kf
