/*
 * Assembles the screens of a match on one shared root, each builder adding its own component; the
 * minimap hangs from the gameplay object instead.
 */
#include "content/ui/match/MatchScreens.h"

#include "content/ui/Kit.h"
#include "content/ui/match/Parts.h"
#include "game/ui/match/ProgressUI.h"

namespace kf::content {

void addMatchScreens(Object& gameplay, Object& uiRoot, Object& player)
{
    // The argument is evaluated first, so the minimap exists before the display that refers to it.
    match::addHud(uiRoot, match::addMinimap(gameplay, player));
    match::addMessages(uiRoot);
    match::addPause(uiRoot);
    match::addResult(uiRoot);
    match::addPopUps(uiRoot);
    match::addTutorial(uiRoot);
    addProgressScreen(uiRoot);
}

void addProgressScreen(Object& uiRoot)
{
    uiRoot.add<ProgressUI>().slider = kit::loadingBar(uiRoot, "ProgressUI");
}

} // namespace kf::content
