#pragma once

#include "desktop/phone/AdService.h"
#include "desktop/phone/Overlays.h"
#include "desktop/phone/Postbox.h"
#include "engine/platform/Bridge.h"

namespace kf::desktop {

/// Stands in for the phone's side: the publisher's kit, the consent plugin, the intents and the ads service. Scores and
/// achievements are kept with the player's data.
class Phone final : public Bridge {
public:
    Phone(bool hasAds, bool inEea);

    Overlays overlays;
    Postbox postbox;
    /// If set, the page of a web address offers to open it.
    std::function<void(const std::string& address)> openInBrowser;

    void showAddress(const std::string& address);

    JavaRef construct(std::string_view className) override;
    JavaValue staticField(std::string_view className, std::string_view field) override;
    JavaValue callStatic(std::string_view className, std::string_view method, const JavaArguments& arguments) override;
    JavaValue call(const JavaRef& object, std::string_view method, const JavaArguments& arguments) override;

private:
    using Member = std::function<JavaValue(const JavaRef& self, const JavaArguments& arguments)>;

    /// `member` may take the object and the arguments, the arguments alone, or nothing, and may return nothing.
    template <class Function>
    void define(std::string_view className, std::string_view name, Function member);
    JavaValue invoke(std::string_view className, std::string_view name, const JavaRef& self,
                     const JavaArguments& arguments);

    void defineKit(bool hasAds);
    void defineConsentPlugin(bool inEea);
    void defineIntents();
    void showPage(std::string title, std::vector<std::string> lines, std::vector<Overlay::Button> buttons = {});
    void showShared(const std::string& text);
    void startActivity(const JavaObject& intent);

    AdService ads;
    /// By class, a dot and name.
    std::map<std::string, Member> members;
    bool consentChecked = false;
};

} // namespace kf::desktop
