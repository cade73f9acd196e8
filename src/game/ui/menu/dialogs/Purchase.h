#pragma once

#include "engine/scene/Component.h"

namespace kf {

/// Credits the coins that the phone's side reports.
class Purchase : public Component {
public:
    Purchase();

    /// A text that is no integer grants nothing.
    static void PayItemByAds(std::string_view coins);
};

} // namespace kf
