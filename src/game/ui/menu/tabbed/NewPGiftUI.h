#pragma once

#include "engine/scene/Component.h"

namespace kf {

class NewPGiftUI : public Component {
public:
    static inline Ref<NewPGiftUI> newpGiftUIScript;

    void ShowNewPGiftUI(bool show);
};

} // namespace kf
