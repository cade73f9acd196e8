#pragma once

#include "bake/kit/level/Site.h"

/// Parked vehicles, which face +x.
namespace kf::bake {

/// 7 m long, with a canvas back.
void truck(const Site& site, Color paint, Color canvas);
/// 9.5 m long, with barred windows.
void bus(const Site& site, Color paint, Color band, std::string_view label);
/// 4.7 m long, with a light bar.
void patrolCar(const Site& site, Color paint, Color doors);

} // namespace kf::bake
