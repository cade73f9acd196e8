#pragma once

#include "engine/scene/Object.h"

namespace kf {

/// The shell of a panel for the number and skill of enemies. Nothing can open it.
class GCountAndAiUI : public Component {
public:
    static inline Ref<GCountAndAiUI> gCountAndAiUI;

    Ref<Object> settingGCAIUI;

    void ShowQAiCountSetting(bool show)
    {
        if (!show)
            settingGCAIUI->setActive(false);
    }
    void ResponseShowQAiCountSettingBtn() { }

private:
    void onStart() override
    {
        gCountAndAiUI = this;
        ShowQAiCountSetting(false);
    }
};

} // namespace kf
