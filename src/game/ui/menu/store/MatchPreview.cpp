#include "game/ui/menu/store/MatchPreview.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/GameR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/enemies/modes/GangsterManagerS.h"

#include <fmt/core.h>

namespace kf {

void MatchPreview::onEnable()
{
    const MapR& map = GameR::mapManager->GetCurMap();
    picture->spriteName = GameR::mapManager->curSceneName();
    mapName->text = map.name;
    level->text = fmt::format("LEVEL {}", GangsterManagerS::curSelectLevel);
}

} // namespace kf
