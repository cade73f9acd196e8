/*
 * Passes the current button's name to a handler and clicks afterwards if the handler asks for it;
 * the name is a copy, so the handler may switch pages freely.
 */
#include "game/ui/menu/missions/MissionsClick.h"

#include "engine/platform/Log.h"
#include "engine/widgets/Widgets.h"
#include "game/core/GameR.h"
#include "game/core/sound/GameSoundResR.h"

namespace kf {

void answerClick(const std::function<Click(const std::string& name)>& response)
{
    if (GameR::gameState == GameState::PROGRESS)
        return;
    const std::string name = Widgets::currentButton()->name;
    Log::info("{}", name);
    if (response(name) == Click::Audible)
        GameR::gameSoundRes->ButtonClick();
}

} // namespace kf
