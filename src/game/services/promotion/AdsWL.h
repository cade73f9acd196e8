#pragma once

#include "game/services/Publisher.h"
#include "game/services/promotion/GameWLManager.h"

#include <optional>

namespace kf {

/// A reply of the list service.
struct RMD {
    /// 0 for success.
    int rc = -1;
    std::string msg;
    /// On success, a list document.
    std::string data;
};

/// Reads the promotion list and the list service's replies. Nothing in the game asks that service.
class AdsWL {
public:
    static inline GameWLManager gameWLManager;
    static inline std::optional<RMD> rmd;
    /// The last reply's code.
    static inline int ret = -1;
    /// A picture has arrived.
    static inline bool bUpdateImageToBtn = false;

    static const std::string& Server() { return Publisher::settings().promotionListUrl; }

    /// Adds to the list. False, with the fault in the log, for a broken document; what was read before the fault stays.
    static bool ParseWeaponsXml(std::string_view text);
    /// The fields up to the first that is missing or broken.
    static RMD getRMD(std::string_view text);
    /// A successful reply with a sound list replaces the list file and fetches the pictures.
    static void getAdsRet(std::string_view text);
    static void Reset2() { ret = -1; }
};

} // namespace kf
