#include "game/ui/menu/dialogs/WeaponRecommend.h"

#include "game/ui/menu/dialogs/GunOffers.h"

namespace kf {

int WeaponRecommend::getRecommendWeaponIndex()
{
    const GUNS preferred = GunOffers::randomLocked(WR1);
    return GunOffers::indexOf(preferred != GUNS::NULL_ ? preferred : GunOffers::randomLocked(WR2));
}

} // namespace kf
