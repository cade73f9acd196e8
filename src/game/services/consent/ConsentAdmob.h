#pragma once

#include "engine/platform/Bridge.h"
#include "engine/scene/Component.h"

namespace kf {

/// Finds out once where the player is, and in the European Economic Area asks once whether ads may be personalised.
class ConsentAdmob : public Component {
public:
    static constexpr std::string_view isLocationInEeaStr = "isLocationInEeaStr";
    static constexpr std::string_view isShowNonPersonalizedAdRequestsStr = "mShowNonPersonalizedAdRequestsStr";

    static inline Ref<ConsentAdmob> consentAdmob;
    static inline bool isLocationInEea = false;
    static inline bool isShowNonPersonalizedAdRequests = false;

    /// Both save; the second also tells the plugin.
    static void setIsLocationInEea(bool b);
    static void setIsShowNonPersonalizedAdRequests(bool b);

private:
    friend class GameStatics;

    static const JavaRef& plugin();
    static bool pluginFlag(const std::string& name);

    void onEnable() override;
    Routine CheckIsLocationInEea();

    static inline JavaRef adMobEUConsent;
};

} // namespace kf
