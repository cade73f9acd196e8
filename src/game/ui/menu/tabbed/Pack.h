#pragma once

#include <vector>

namespace kf {

class PropR;

/// What a bundle or a gift holds.
struct Pack {
    /// Which of the grenades, gloves and armors.
    int grade = 0;
    int coins = 0;
    int grenades = 0;
    int gloves = 0;
    int armors = 0;
    int decoys = 0;
    int medicalKits = 0;

    struct Item {
        PropR& prop;
        int count;
    };
    /// The props of which it holds any.
    std::vector<Item> items() const;
    /// Gives all of it to the player.
    void grant() const;
};

/// Adds to the player's stock and selects the prop. Grenades come with the clips that throwing them takes.
void giveProp(PropR& prop, int count);

} // namespace kf
