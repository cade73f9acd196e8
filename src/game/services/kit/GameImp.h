#pragma once

#include "game/services/kit/GameInterface.h"
#include "game/services/kit/RewardItem.h"

namespace kf {

/// Grants by the purpose of the last video that was asked for. If its screen is gone, it grants nothing.
class GameImp : public GameInterface {
public:
    /// The pending slot. A grant does not clear it.
    static inline RewardItem fr = RewardItem::FreeCoins;

    static void AddGrenades(int count);
    static void AddMedicals(int count);

    void Reward(std::string_view rewardItem) override;
};

} // namespace kf
