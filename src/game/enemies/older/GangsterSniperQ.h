#pragma once

#include "game/enemies/older/GangsterQ.h"

namespace kf {

/// An earlier gangster with a sniper rifle, whose first shot comes at once.
class GangsterSniperQ : public GangsterQ {
public:
    void ShootGun() override
    {
        if (attackIsDue())
            fireShot(Messages::JujiShootSound);
        reloadIfEmpty(Messages::JujiClipSound);
    }
};

} // namespace kf
