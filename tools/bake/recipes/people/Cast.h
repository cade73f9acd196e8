#pragma once

#include "Acts.h"
#include "Guns.h"
#include "Look.h"

namespace kf::bake {

struct Character {
    std::string name;
    Look look;
    std::vector<Act> acts;
    std::vector<Gun> guns;
};

/// Another picture for the gangster's mesh.
struct Outfit {
    std::string name;
    Look look;
};

std::vector<Character> cast();
std::vector<Outfit> gangsterOutfits();

} // namespace kf::bake
