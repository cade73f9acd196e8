/*
 * Creates the objects that carry music, ads, the consent dialog and the promotion. Music and ads
 * each get an object with a component that keeps it through scene loads, while the menu's services
 * get none. The consent dialog is split: its widgets hang under the UI root and its logic sits on
 * the services object, joined by button callbacks.
 */
#include "content/services/Services.h"

#include "content/ui/Kit.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "game/core/loading/KeepAlive.h"
#include "game/core/sound/AudioManager.h"
#include "game/services/Publisher.h"
#include "game/services/ads/Ads.h"
#include "game/services/ads/ZelbrookADsController.h"
#include "game/services/consent/ConsentAdmob.h"
#include "game/services/consent/ConsentUI.h"
#include "game/services/kit/AndroidRecMsg.h"
#include "game/services/kit/LogsKw.h"
#include "game/services/promotion/KwAds.h"

namespace kf::content {

namespace {

void addAds(Object& object)
{
    const Publisher& publisher = Publisher::settings();
    auto& controller = object.add<ZelbrookADsController>();
    controller.bannerSmartAU = publisher.bannerUnit;
    controller.interstitialAU = publisher.interstitialUnit;
    controller.rewardedVideoID = publisher.rewardedVideoUnit;
    controller.isTest = publisher.useTestAds;
    object.add<Ads>();
    object.add<AndroidRecMsg>();
    // Added only when both hold: running in the editor and verbose logging.
    if (Application::isEditor && Log::verbose())
        object.add<LogsKw>();
}

void addConsent(Object& services, Object& uiRoot)
{
    const auto [root, panel] = kit::dialog(uiRoot, "Consent", "YOUR PRIVACY", {520, 300});
    // `kit::dialog` has already set the common dialog depth; this replaces it with the consent
    // one, so it must come after.
    kit::raise(root, kit::Depth::consent);
    kit::label(panel, "Question",
               "Ads keep this game free. May they be chosen for you? Either way you can play everything, and you can "
               "change your mind later.",
               {0, 34}, Type::body.sized(18).within(440, 96));

    auto& dialog = services.add<ConsentUI>();
    // Ties a button to a method of the dialog and returns the button's object. `action` is
    // captured by value because it is a parameter that ends with this call, while `dialog` refers
    // to the component itself, which must outlive the buttons.
    const auto bind = [&dialog](Button& button, void (ConsentUI::*action)()) -> Object& {
        kit::withoutHub(button).onClick = [&dialog, action] { (dialog.*action)(); };
        return button.object();
    };
    // Three buttons 148 wide, placed 164 apart, leave gaps of 16.
    bind(kit::button(panel, "ConsentAbout", "READ MORE", {-164, -94}, {148, 52}), &ConsentUI::ConsentAbout);
    bind(kit::button(panel, "ConsentNo", "NO", {0, -94}, {148, 52}), &ConsentUI::ConsentNo);
    bind(kit::primaryButton(panel, "ConsentYes", "YES", {164, -94}, {148, 52}), &ConsentUI::ConsentYes);
    dialog.closeObj = bind(kit::closeButton(panel, "ConsentClose"), &ConsentUI::ConsentClose);
    dialog.consentObj = root;
    services.add<ConsentAdmob>();
}

} // namespace

void addLastingServices()
{
    Object& music = Object::create("Music");
    music.add<LoadLevelUnDestroy>();
    music.add<AudioManager>();

    Object& ads = Object::create("Ads");
    ads.add<LoadLevelUnDestroyKw>();
    addAds(ads);
}

void addMenuServices(Object& uiRoot)
{
    Object& services = Object::create("Services");
    addConsent(services, uiRoot);
    auto& promotion = services.add<KwAds>();
    promotion.gameImg = "sprites/item_gift.png";
    promotion.gameClose = "sprites/promotion_close.png";
}

} // namespace kf::content
