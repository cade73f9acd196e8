#pragma once

#include "game/ui/menu/dialogs/SharedDialog.h"

namespace kf {

/// Opens when a purchase cannot be paid, and offers ways to more coins.
class NoCoins : public SharedDialog {
public:
    static inline Ref<NoCoins> noCoinsScript;

    NoCoins();

    void Show(bool show);
    void UpdateNoCoins();
    void NoCoinsBtnResponse();
    void RewardCallBack() { UpdateNoCoins(); }

private:
    void onCreate() override { noCoinsScript = this; }
};

} // namespace kf
