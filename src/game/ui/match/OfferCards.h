#pragma once

#include "game/ui/menu/dialogs/WpRecommend.h"
#include "game/ui/menu/dialogs/WpRecommend2.h"

namespace kf {

/// Trades the small card of the pause or result screen for the full offer of its gun, if it holds one.
inline void openOffer(WpRecommend2& card)
{
    const GUNS gun = card.curGun;
    if (gun == GUNS::NULL_)
        return;
    card.Show(false, GUNS::NULL_);
    WpRecommend::wpRecommendScript->Show(true, gun);
}

} // namespace kf
