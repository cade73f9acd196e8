#include "game/ui/menu/store/MatchPreview.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/GameR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/ui/match/MatchTally.h"

#include <fmt/core.h>

namespace kf {

void MatchPreview::onEnable()
{
    const MapR& map = GameR::mapManager->GetCurMap();
    picture->spriteName = GameR::mapManager->curSceneName();
    mapName->text = map.name;
    // The level of the mode to be played, as its banner will show it; none in a mode without levels.
    const int* played = MatchTally::playedLevel();
    level->object().setActive(played != nullptr);
    if (played)
        level->text = fmt::format("LEVEL {}", *played);
}

} // namespace kf
