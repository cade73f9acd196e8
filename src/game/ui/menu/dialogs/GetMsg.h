#pragma once

#include "game/ui/menu/dialogs/Good.h"
#include "game/ui/menu/dialogs/SharedDialog.h"

namespace kf {

/// The reward dialog, in which every grant ends.
class GetMsg : public SharedDialog {
public:
    static inline Ref<GetMsg> getMsgScript;

    /// The child of the dialog that shows `good`.
    static std::string_view itemName(Good good);

    GetMsg();

    void Show(bool show, Good good, int count);
    void GetMsgBtnResponse();

private:
    void onCreate() override { getMsgScript = this; }

    Good curGood = Good::Coin;
};

} // namespace kf
