/*
 * Switches the consent dialog and its close button on and off, and hands the player's choice to
 * ConsentAdmob to be saved before the dialog closes.
 */
#include "game/services/consent/ConsentUI.h"

#include "engine/scene/Object.h"
#include "game/services/consent/ConsentAdmob.h"
#include "game/services/kit/U3dCall.h"

namespace kf {

void ConsentUI::ShowConsent(bool show, bool withClose)
{
    consentObj->setActive(show);
    closeObj->setActive(withClose);
}

void ConsentUI::ConsentAbout()
{
    U3dCall::OpenPrivacyPolicy();
}

void ConsentUI::answer(bool nonPersonalized)
{
    ConsentAdmob::setIsShowNonPersonalizedAdRequests(nonPersonalized);
    ConsentClose();
}

} // namespace kf
