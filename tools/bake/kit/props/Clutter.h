#pragma once

#include "bake/kit/level/Site.h"

/// Things that stand on their site. Those marked as cover are low enough for a man behind them to be hit.
namespace kf::bake {

inline constexpr Color FreshWood = rgb(0xd0a468);
inline constexpr Color OldWood = rgb(0x96795a);
inline constexpr Color Iron = rgb(0x3c3f44);

/// Cover at its usual size.
void crate(const Site& site, float size = 0.85f, Color color = FreshWood);
/// Four crates, two high, about 2.6 m wide.
void crateStack(const Site& site, Color color = FreshWood);
/// Cover: a steel drum, and three of them.
void drum(const Site& site, Color color);
void drums(const Site& site, Color color);
/// Cover: a wooden cask, and three of them.
void cask(const Site& site);
void casks(const Site& site);
/// Cover: a concrete road block, 3 m along x.
void roadBlock(const Site& site, Color stripes = rgb(0xd9a520));
/// Cover: a wall of bags along x.
void sandbags(const Site& site, int bagsLong = 4, Color color = rgb(0xb9a578));
/// Cover: a table with two benches.
void table(const Site& site, Color color = OldWood);
/// Cover: a pallet of sacks.
void sacks(const Site& site, Color color = rgb(0xcfc4a8));
void pallets(const Site& site, int count);
void tyres(const Site& site, int count);
void trafficCone(const Site& site);
void dumpster(const Site& site, Color color);
/// 6 m along x, 2.6 m high, with its doors at +x.
void container(const Site& site, Color color, std::string_view label = {});
/// A dark patch on the floor.
void stain(const Site& site, float size, Color color = rgb(0x15120e, 0.45f));

/// A street lamp whose arm reaches toward -z. It gives no light of its own.
void lampPost(const Site& site, float height = 6.5f);
/// A flag that flies toward +x.
void flag(const Site& site, float height, Color field, Color band);
/// A turning fan in a housing, centred on the site's wall.
void wallFan(const Site& site, float radius);
/// A box with a turning fan on top, for roofs.
void airConditioner(const Site& site);

} // namespace kf::bake
