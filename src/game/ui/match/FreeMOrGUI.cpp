/*
 * Offers three medicals or grenades for a video while game time stands still. ShowFreeMOrG picks
 * the offer and stops time, the button response closes it or starts the video, and GetFreeMorG
 * credits the goods without closing the offer or resuming time.
 */
#include "game/ui/match/FreeMOrGUI.h"

#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/GameR.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/kit/RewardItem.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/ShowMessage.h"
#include "game/ui/match/PlayUI.h"

namespace kf {

void FreeMOrGUI::ShowFreeMOrG(bool show, int pi, int f)
{
    Time::setScale(show ? 0 : 1);
    // Time runs again by now, but hide leaves the game state alone; the Close branch shows the
    // play screen next.
    if (!show)
        return hide();
    propIndex = pi == -1 ? Random::integer(1, 3) : pi;
    fr = f;
    prop->spriteName = offersMedicals() ? "14" : "JuJi_Play_W8";
    desc->text = offersMedicals() ? "You can get 3+ medicals by watching a video"
                                  : "You can get 3+ grenades by watching a video";
    open();
}

void FreeMOrGUI::FreeMOrGBtnResponse()
{
    if (BtnClick::btnname == "Close") {
        ShowFreeMOrG(false);
        PlayUI::playUIScript->ShowPlay(true);
        // An offer made with f = -1 restarts the current scene when it is closed.
        if (fr == -1)
            Scenes::load(Scenes::activeIndex());
    } else if (BtnClick::btnname == "Continue") {
        AdsManager::ShowRewardAds(RewardItem::GetFreeMorG);
    }
}

void FreeMOrGUI::GetFreeMorG()
{
    // The texts here and in ShowFreeMOrG spell out the 3, so they must change with it.
    constexpr int amount = 3;
    if (offersMedicals()) {
        GameR::propManager->getMedical().add(amount);
        ShowMessage::msg->showMsg("Get 3+ medicals");
    } else {
        GameR::propManager->getCurSelectedGrenades().add(amount);
        // Grenades count both as a prop and as clips of the weapon, so both are raised.
        GameR::weaponManager->weapon(GUNS::BOMB).addClips(amount);
        ShowMessage::msg->showMsg("Get 3+ grenades");
    }
}

} // namespace kf
