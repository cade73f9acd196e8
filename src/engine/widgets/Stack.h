#pragma once

#include "engine/widgets/Widget.h"

namespace kf {

/// The running widgets from back to front, as they are when it is made. It must not outlive the frame.
class Stack {
public:
    struct Entry {
        Widget* widget;
        Backdrop backdrop;
    };

    Stack();

    const std::vector<Entry>& entries() const { return backToFront; }
    /// What a finger at that pixel lands on.
    Widget* at(Vec2 pixel) const;

private:
    void add(Object& object, Backdrop backdrop);

    std::vector<Entry> backToFront;
};

} // namespace kf
