#pragma once

#include "game/enemies/older/GangsterQ.h"

namespace kf {

/// An earlier gangster who closes in and stabs.
class GangsterKnifeQ : public GangsterQ {
public:
    void ShootGun() override;

private:
    void PlayFightingAi() override;
    void PlayFindingPlayerAi() override;
};

} // namespace kf
