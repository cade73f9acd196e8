#pragma once

#include "engine/scene/Component.h"
#include "game/core/catalog/GUNS.h"

namespace kf {

class TJWpUI : public Component {
public:
    static inline Ref<TJWpUI> tJWpUIScript;

    void ShowRecommandWp(GUNS gun);
};

} // namespace kf
