#pragma once

#include "bake/kit/level/Site.h"

/// What an army brings with it. Vehicles face +x.
namespace kf::bake::base {

/// 13 m long, on skids.
void helicopter(const Site& site);
/// 6 m long, without its gun.
void tank(const Site& site, Color paint);
/// 7 m long, with its door at -z.
void tent(const Site& site, Color color);
/// A ragged net on poles, which dapples the ground.
void shadeNet(const Site& site, Vec2 size);
/// A row of wire baskets full of earth along x, too high to shoot over.
void gabions(const Site& site, int count);
/// Cover: a pile of ammunition boxes.
void ammunition(const Site& site);
/// 6 m along x, on saddles.
void fuelTank(const Site& site);
void generator(const Site& site);
/// A dish that looks up toward -z.
void satelliteDish(const Site& site, float radius);

} // namespace kf::bake::base
