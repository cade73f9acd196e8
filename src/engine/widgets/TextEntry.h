#pragma once

#include "engine/widgets/Widget.h"

namespace kf {

class Label;

/// After a click, and until Return or a click elsewhere, what is typed edits the text of `label`. Only printable ASCII
/// is taken.
class TextEntry : public Widget {
public:
    TextEntry();

    /// A left-aligned child.
    Ref<Label> label;
    std::size_t maxLength = 12;

    Role role() const override { return Role::Control; }
    void draw(const Backdrop& backdrop) override;

private:
    void onFrame() override;
    void onDisable() override { focused = false; }
    bool losesFocus() const;

    bool focused = false;
};

} // namespace kf
