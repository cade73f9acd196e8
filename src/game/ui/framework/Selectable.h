#pragma once

#include "engine/scene/Component.h"

namespace kf {

/// A tab or a row that looks different while it is the chosen one.
class Selectable : public Component {
public:
    /// Gives it the one look or the other.
    std::function<void(bool selected)> dress;
    /// If set, it is asked every frame in place of calls to `setSelected`.
    std::function<bool()> when;

    bool selected() const { return chosen; }
    void setSelected(bool selected) { dress(chosen = selected); }

private:
    void onLateFrame() override
    {
        if (when && when() != chosen)
            setSelected(!chosen);
    }

    bool chosen = false;
};

} // namespace kf
