#pragma once

#include "game/ui/menu/dialogs/SharedDialog.h"

namespace kf {

/// Shows what a new player starts with. It grants nothing.
class StartGift : public SharedDialog {
public:
    static inline Ref<StartGift> startGiftScript;

    StartGift();

    void Show(bool show);
    void StartGiftBtnResponse();

private:
    void onCreate() override { startGiftScript = this; }
};

} // namespace kf
