#pragma once

#include "engine/scene/Object.h"

namespace kf {

/// The missions set's main menu, on which the set opens.
class MenuFps1 : public Component {
public:
    static inline Ref<MenuFps1> menuScript;

    Ref<Object> menuFps1;

    void ShowMenu();
    void OnClick();

private:
    void onCreate() override;
    void respond(std::string_view name);
    void DelayOpenExitDialog();
};

} // namespace kf
