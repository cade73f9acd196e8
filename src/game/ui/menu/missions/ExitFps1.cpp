#include "game/ui/menu/missions/ExitFps1.h"

#include "engine/platform/Application.h"
#include "game/services/kit/GameManager.h"
#include "game/ui/menu/missions/MissionsClick.h"

namespace kf {

void ExitFps1::OnClick()
{
    answerClick([this](const std::string& name) {
        if (name == "Exit")
            Application::quit();
        else if (name == "Rate")
            GameManager::RateGame();
        else if (name == "Close")
            close();
        return Click::Audible;
    });
}

} // namespace kf
