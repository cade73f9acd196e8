#pragma once

#include "bake/kit/level/Site.h"

/// Track, and what runs on it. Rolling stock stands on its site and faces +x.
namespace kf::bake::depot {

/// Along a line of (x, z) points, with its sleepers showing where the wind has bared them.
void track(const Site& site, const Outline& line);
/// Stops what comes from +x.
void bufferStop(const Site& site);
/// Its arm shows toward -z.
void semaphore(const Site& site, float height, bool isClear);

/// Throws a set of points, which its lamp shows.
void pointLever(const Site& site);

/// Cover: a trolley that is pumped by hand.
void handcar(const Site& site);
/// 11 m long; its tender takes 7 m more behind.
void locomotive(const Site& site);
/// Wagons are 9 m long over their buffers.
void boxWagon(const Site& site, Color paint, std::string_view number);
void tankWagon(const Site& site, Color paint);
void logWagon(const Site& site);
/// 14 m long, with its lights on.
void carriage(const Site& site);
/// A pile of trunks along x, `rows` high.
void logs(const Site& site, float length, int rows);

} // namespace kf::bake::depot
