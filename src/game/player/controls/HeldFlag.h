#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/WidgetEvents.h"

namespace kf {

/// Keeps a flag true for as long as a finger holds the widget on its object.
class HeldFlag : public Component {
protected:
    explicit HeldFlag(bool& flag) : flag(flag)
    {
        listen(WidgetEvents::Press, [this](bool pressed) { hold(pressed); });
        listen(WidgetEvents::Click, [this] { hold(false); });
        listen(WidgetEvents::Release, [this] { hold(false); });
    }

private:
    virtual void onPressed() { }
    /// A finger that outlasts the scene has no widget left to lift from.
    void onDestroy() override { flag = false; }

    void hold(bool held)
    {
        flag = held;
        if (held)
            onPressed();
    }

    bool& flag;
};

} // namespace kf
