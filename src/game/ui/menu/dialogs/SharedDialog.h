#pragma once

#include "game/core/Order.h"
#include "game/ui/framework/Dialog.h"

namespace kf {

/// A dialog that every scene carries, made from a template under the common screen root.
class SharedDialog : public Dialog {
public:
    /// It lies over the running match, not over a screen.
    bool overPlay() const { return preState == GameState::GAMEPLAY || preState == GameState::GUIDEPLAY; }

protected:
    SharedDialog(GameState state, std::string_view templatePath, std::function<void()> response);

    /// Shows the banner again, unless the dialog closes onto the running match.
    void restoreBanner() const;
    /// Back to the menu music, or over the running match to none.
    void leaveWeaponMusic() const;

private:
    int order() const override { return Order::SharedDialogs; }
    void onEnable() override { createRoot(templatePath); }

    std::string_view templatePath;
};

} // namespace kf
