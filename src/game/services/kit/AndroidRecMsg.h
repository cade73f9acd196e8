#pragma once

#include "engine/scene/Component.h"
#include "game/core/Messages.h"
#include "game/services/kit/GameInterface.h"

namespace kf {

/// Takes the messages of the publisher's kit. Only a reward matters to the game.
class AndroidRecMsg : public Component {
public:
    AndroidRecMsg() { listen(Messages::ReceiveFromAndroid, ReceiveFromAndroid); }

    static void ReceiveFromAndroid(std::string_view str)
    {
        const bool isReward =
            str == "AdmobReward" || str == "UnityAdsReward" || str == "ChartboostAdsReward" || str == "Reward";
        if (isReward && GameInterface::gameInterface)
            GameInterface::gameInterface->Reward(str);
    }
};

} // namespace kf
