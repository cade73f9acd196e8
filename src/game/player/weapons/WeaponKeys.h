#pragma once

#include "game/player/PlayerPart.h"

namespace kf {

/// The keys and the wheel that choose, holster and drop weapons.
class WeaponKeys : public PlayerPart {
    void onFrame() override;
    void select(int slot);
    /// To the next held weapon in that direction.
    void cycle(int direction);
};

} // namespace kf
