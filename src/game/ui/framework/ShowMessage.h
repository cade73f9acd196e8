#pragma once

#include "engine/scene/Component.h"
#include "game/core/Order.h"

#include <string>

namespace kf {

class Label;
class Tween;

/// The toast: one line of text over every screen, for a few seconds of game time.
class ShowMessage : public Component {
public:
    static inline Ref<ShowMessage> msg;

    float showTime = 4;
    Ref<Label> guiText;
    Ref<Object> msgPanel;
    std::vector<Ref<Tween>> ta;
    bool bShow = false;

    /// Replaces the text on show, but not a fade-out that is already due.
    void showMsg(std::string_view text);
    void HideMsg();

private:
    int order() const override { return Order::Services; }
    void onCreate() override { msg = this; }
    void PlayAlphaBack();
};

} // namespace kf
