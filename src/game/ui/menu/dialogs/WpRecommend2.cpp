#include "game/ui/menu/dialogs/WpRecommend2.h"

#include "game/core/catalog/WeaponR.h"
#include "game/ui/menu/dialogs/GunOffers.h"
#include "game/ui/menu/dialogs/Parts.h"

namespace kf {

void WpRecommend2::Show(bool show, GUNS gun)
{
    showPicture(false);
    if (show)
        curGun = GunOffers::worthOffering(gun);
    const bool offered = show && curGun != GUNS::NULL_;
    if (offered) {
        showPicture(true);
        Parts::setText(*wpRecommendObj, "front/GunName", GunOffers::weapon(curGun).name);
    }
    wpRecommendObj->setActive(offered);
}

void WpRecommend2::ResetGun()
{
    showPicture(false);
    curGun = GunOffers::randomLocked();
}

int WpRecommend2::ShowRandowGun()
{
    return GunOffers::indexOf(GunOffers::randomLocked());
}

void WpRecommend2::showPicture(bool show)
{
    if (curGun != GUNS::NULL_)
        Parts::show(Parts::find(*wpRecommendObj, "front"), GunOffers::pictureName(curGun), show);
}

} // namespace kf
