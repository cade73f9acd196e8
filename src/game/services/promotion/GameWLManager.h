#pragma once

#include "engine/math/Math.h"
#include "game/services/promotion/GameWL.h"

#include <vector>

namespace kf {

/// The promoted games, and where their row of icons begins in each phase: design units from the top left.
class GameWLManager {
public:
    int id = -1;
    std::vector<GameWL> gameWLS;
    Vec2 menuShowPos{25, 25};
    Vec2 storeShowPos{0, 410};
    Vec2 playShowPos{0, 410};
    Vec2 exitShowPos{0, 410};

    /// Goes to the end of the list, and replaces a record of the same package.
    void addGameWL(GameWL record);
    /// A picture that is missing, broken or larger than the screen leaves its record without one.
    void loadTextures();
};

} // namespace kf
