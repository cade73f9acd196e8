/*
 * Leads the player through a chain of hints, where the answer to one starts a delay that ends in
 * the next. Moving leads to turning, then to the fire, clip count and reload hints; the grenade
 * hint starts a second chain of firing and switching. Presses drive the two gestures and clicks
 * drive the buttons, and both find their hint through BtnClick::btnname. The bits in `answered`
 * keep repeated input from restarting the main chain, and `fireFrom` tells the two chains apart at
 * the fire hint that they share.
 */
#include "game/ui/match/GuidePlay.h"

#include "engine/platform/Text.h"
#include "engine/storage/Prefs.h"
#include "game/core/GameManagerR.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/match/OverUI.h"
#include "game/ui/match/PlayUI.h"
#include "game/ui/menu/dialogs/WpRecommend.h"

#include <algorithm>

namespace kf {

namespace {

// The order must match GUIDEINDEX, since names and values are converted by position. Each name
// serves as the button's name, the scene object's name and the click passed to PlayUI.
constexpr std::string_view hintNames[] = {"SwitchBtn", "MedicalBtn", "Crouch",     "ReloadBtn",   "GenageBtn",
                                          "ClipCount", "FireBtn",    "MoveAround", "RotateAround"};
/// Seconds that the player gets to try something before the next hint.
constexpr float gesturePractice = 2;
constexpr float gunPractice = 3;
constexpr float grenadePractice = 2;
constexpr float pauseBeforeFireHint = 1.2f;
constexpr int freeClips = 5;

GUIDEINDEX pressedHint()
{
    // A name that isn't in the table gives the end position, 9, which is GUIDEINDEX::Null, so
    // foreign buttons fall through both handlers.
    return GUIDEINDEX(std::ranges::find(hintNames, BtnClick::btnname) - std::begin(hintNames));
}

std::string pathOf(GUIDEINDEX hint)
{
    const bool atTop = hint == GUIDEINDEX::ClipCount || hint >= GUIDEINDEX::MoveAround;
    return (atTop ? "" : "sfy/") + std::string(hintNames[int(hint)]);
}

} // namespace

GuidePlay::GuidePlay() : Dialog(GameState::GUIDEPLAY, [this] { GuidePlayBtnResponse(); })
{
    BtnClick::routePress(GameState::GUIDEPLAY, *this, [this] { GuidePlayBtnPressed(); });
}

void GuidePlay::setGuidedStep1(bool done)
{
    Prefs::saveBool("GuidedStep1", guidedStep1 = done);
}

void GuidePlay::setGuidedStep2(bool done)
{
    Prefs::saveBool("GuidedStep2", guidedStep2 = done);
}

void GuidePlay::Show(bool show, int guide, GUIDEINDEX index)
{
    // A late timer must not put GAMEPLAY or GUIDEPLAY over the state of the game-over screen.
    if (OverUI::matchEnded())
        return;
    GameR::SetGameState(show ? GameState::GUIDEPLAY : GameState::GAMEPLAY);
    root->setActive(show);
    ShowGuide(show, guide, index);
}

void GuidePlay::ShowGuide(bool show, int guide, GUIDEINDEX index)
{
    Object& group = *root->find("guide" + toText(guide));
    group.setActive(show);
    // With Null only the group is switched, and a hint that the group lacks is skipped.
    if (const Ref<Object> hint = index == GUIDEINDEX::Null ? nullptr : group.find(pathOf(index)))
        hint->setActive(show);
}

bool GuidePlay::mark(GUIDEINDEX hint)
{
    // The hint must not be Null, as `answered` has bits only for the real hints.
    const bool first = !answered[int(hint)];
    answered[int(hint)] = true;
    return first;
}

void GuidePlay::GuidePlayBtnPressed()
{
    const GUIDEINDEX hint = pressedHint();
    if (hint == GUIDEINDEX::MoveAround && mark(hint))
        after(gesturePractice, [this] { ShowRotateAroundDelay(); });
    else if (hint == GUIDEINDEX::RotateAround && mark(hint))
        after(gesturePractice, [this] { HideRotateAroundDelay(); });
}

void GuidePlay::ShowRotateAroundDelay()
{
    // Hiding comes first because both hints share a group, which the first call switches off and
    // the second switches on again. ShowGuide leaves the game state alone.
    ShowGuide(false, gestures, GUIDEINDEX::MoveAround);
    ShowGuide(true, gestures, GUIDEINDEX::RotateAround);
}

void GuidePlay::HideRotateAroundDelay()
{
    Show(false, gestures, GUIDEINDEX::RotateAround);
    after(pauseBeforeFireHint, [this] { fireHintInPlay(); });
}

void GuidePlay::fireHintInPlay()
{
    // Over a pop-up opened meanwhile, the hint would take its state and leave its buttons dead: it waits for play.
    if (OverUI::matchEnded())
        return;
    if (GameR::playing())
        ShowFireBtnDelay();
    else
        after(pauseBeforeFireHint, [this] { fireHintInPlay(); });
}

void GuidePlay::showFireHint(GUIDEINDEX from)
{
    fireFrom = from;
    Show(true, buttons, GUIDEINDEX::FireBtn);
}

void GuidePlay::GuidePlayBtnResponse()
{
    switch (const GUIDEINDEX hint = pressedHint()) {
    case GUIDEINDEX::FireBtn:
        return answerFire();
    case GUIDEINDEX::ClipCount:
        return answerClipCount();
    case GUIDEINDEX::MedicalBtn:
        forward(hint);
        return setGuidedStep2(true);
    case GUIDEINDEX::ReloadBtn:
        forward(hint);
        return setGuidedStep1(true);
    case GUIDEINDEX::GenageBtn:
        forward(hint);
        // The forwarded click may have changed the state, and the fire hint may follow only if
        // play goes on.
        if (GameR::playing())
            showFireHint(hint);
        return;
    case GUIDEINDEX::Crouch:
    case GUIDEINDEX::SwitchBtn:
        return forward(hint);
    default:
        return;
    }
}

void GuidePlay::forward(GUIDEINDEX hint)
{
    // The hint goes first, so that a pop-up which the button opens keeps its state.
    Show(false, buttons, hint);
    PlayUI::playUIScript->PlayBtnResponse(hintNames[int(hint)]);
}

void GuidePlay::answerFire()
{
    // The main chain goes on only from the first shot, while after a grenade each click on the
    // fire hint starts another timer.
    if (fireFrom == GUIDEINDEX::RotateAround && mark(GUIDEINDEX::FireBtn))
        after(gunPractice, [this] { ShowClipDelay(); });
    else if (fireFrom == GUIDEINDEX::GenageBtn)
        after(grenadePractice, [this] { ShowSwitchDelay(); });
}

void GuidePlay::ShowSwitchDelay()
{
    // Timers from repeated clicks can run out after the switch hint has been answered; the state
    // is then no longer GUIDEPLAY and they do nothing.
    if (GameR::gameState == GameState::GUIDEPLAY)
        replaceFireHint(GUIDEINDEX::SwitchBtn);
}

void GuidePlay::replaceFireHint(GUIDEINDEX next)
{
    Show(false, buttons, GUIDEINDEX::FireBtn);
    Show(true, buttons, next);
}

void GuidePlay::answerClipCount()
{
    if (!mark(GUIDEINDEX::ClipCount))
        return;
    // The coins are added before the click is forwarded, so the display already finds them. At a
    // clipPrice of 20 the player gets 100, and `mark` keeps this to once per GuidePlay.
    profile().addCoins(freeClips * GameR::weaponManager->GetCurSelectWeapon().clipPrice);
    forward(GUIDEINDEX::ClipCount);
    Show(true, buttons, GUIDEINDEX::ReloadBtn);
}

void GuidePlay::ShowWpRecoDelay()
{
    WpRecommend& offer = *WpRecommend::wpRecommendScript;
    const int played = GameR::gameManager->PlayCount();
    if (played > 0 && !offer.RewardBombGeted())
        offer.Show(true, GUNS::BOMB);
    else if (played >= 2 && popCount++ % 2 == 0)
        offer.Show(true, GUNS::AK47);
}

} // namespace kf
