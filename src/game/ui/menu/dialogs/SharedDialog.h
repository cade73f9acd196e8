#pragma once

#include "game/core/Order.h"
#include "game/ui/framework/Dialog.h"

namespace kf {

/// A dialog that every scene carries, made from a template under the common screen root.
class SharedDialog : public Dialog {
protected:
    SharedDialog(GameState state, std::string_view templatePath, std::function<void()> response);

    /// The object of that name at any depth, or at that path. Throws if there is none.
    Object& part(std::string_view name) const;
    void setText(std::string_view label, std::string text) const;
    /// It lies over the running match, not over a screen.
    bool overPlay() const { return preState == GameState::GAMEPLAY || preState == GameState::GUIDEPLAY; }
    /// Shows the banner again, unless the dialog closes onto the running match.
    void restoreBanner() const;

private:
    int order() const override { return Order::SharedDialogs; }
    void onEnable() override { createRoot(templatePath); }

    std::string_view templatePath;
};

} // namespace kf
