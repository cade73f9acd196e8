/*
 * Opens the rating dialog when the matches played have outrun the times asked, and answers its two
 * buttons.
 */
#include "game/ui/match/PlayRateFps1.h"

#include "game/core/GameManagerR.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/services/kit/GameManager.h"
#include "game/ui/framework/BtnClick.h"

namespace kf {

void PlayRateFps1::showIfDue()
{
    const int played = GameR::gameManager->PlayCount();
    const int asked = profile().rateCount;
    // Played 3 with none asked, or 6 with one asked, opens it; after two showings it stays away.
    if ((asked == 0 && played > 2) || (asked == 1 && played > 5)) {
        ShowPlayRate();
        profile().AddRateCount();
    }
}

void PlayRateFps1::PlayRateBtnResponse()
{
    if (BtnClick::btnname == "Close")
        close();
    else if (BtnClick::btnname == "Rate")
        GameManager::RateGame();
}

} // namespace kf
