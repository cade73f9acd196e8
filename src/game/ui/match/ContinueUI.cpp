/*
 * Runs the revive offer: Close gives up and leads to the result, Continue asks for a rewarded
 * video, and ContinueGame puts the player back into the match. Asking for the video leaves the
 * offer open; ContinueGame hides it.
 */
#include "game/ui/match/ContinueUI.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/core/PlayerR.h"
#include "game/core/Tags.h"
#include "game/core/campaign/Numerical.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/player/camera/SmoothMouseLook.h"
#include "game/player/movement/FPSRigidBodyWalker.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/kit/RewardItem.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/match/OverUI.h"
#include "game/ui/match/PlayUI.h"
#include "game/ui/menu/dialogs/DefenseUI.h"

namespace kf {

namespace {

// Ends a climb, locks the body's rotation and turns the mouse look back on, so that the player can
// move and aim, then refills the blood.
void standPlayerUp()
{
    FPSRigidBodyWalker& walker = *Object::findWithTag(Tags::Player)->get<FPSRigidBodyWalker>();
    walker.climbing = false;
    walker.lowerGunForClimb = false;
    walker.body->freezeRotation = true;
    for (const Ref<SmoothMouseLook>& look : Object::findAll<SmoothMouseLook>())
        look->setEnabled(true);
    profile().setBlood(PlayerR::fullBlood);
}

} // namespace

void ContinueUI::ShowContinue(bool show)
{
    if (show)
        return open();
    // This is hide and not close: the saved state is not restored, and ShowOverWait goes on from
    // here.
    hide();
    OverUI::overUIScript->ShowOverWait();
}

void ContinueUI::ContinueBtnResponse()
{
    if (BtnClick::btnname == "Close")
        ShowContinue(false);
    else if (BtnClick::btnname == "Continue")
        AdsManager::ShowRewardAds(RewardItem::Revive);
}

void ContinueUI::ContinueGame()
{
    standPlayerUp();
    hide();
    OverUI::overUIScript->reopenMatch();
    // Limit and start time are both set anew, so the time before the revival does not count
    // against the limit.
    GangsterManagerS::timeLimit = NumericalBreakBombModeManager::getTimeLimit(GangsterManagerS::curSelectLevel);
    GangsterManagerS::playTime = Time::now();
    PlayUI& display = *PlayUI::playUIScript;
    display.ShowPlay(true);
    display.StartShowTime();
    display.SelectWp();
}

void ContinueUI::ShowDefenseDelay()
{
    // Shows the screen at once, without a delay.
    DefenseUI::defenseUIScript->Show(true);
}

} // namespace kf
