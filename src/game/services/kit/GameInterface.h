#pragma once

#include "game/services/Action.h"

#include <memory>
#include <string_view>

namespace kf {

/// What the phone's side calls when a reward is earned.
class GameInterface {
public:
    static inline std::unique_ptr<GameInterface> gameInterface;
    /// Runs once after the next grant.
    static inline Action rewardAction;

    /// Every scene installs one, which also drops the action of the scene before.
    static void SetInterface(std::unique_ptr<GameInterface> instance)
    {
        gameInterface = std::move(instance);
        rewardAction = nullptr;
    }

    virtual ~GameInterface() = default;
    virtual void Reward(std::string_view /*rewardItem*/) { }
};

} // namespace kf
