/*
 * Stacks copies of a template downwards under one parent and removes them all together.
 */
#include "game/ui/menu/tabbed/Rows.h"

namespace kf {

Object& Rows::add(std::string name)
{
    Object& made = entry.instantiate(parent);
    made.name = std::move(name);
    // The new entry isn't stored yet, so the first is moved by 0 and the third by 2 * `pitch`.
    made.setLocalPosition(made.localPosition() - Axis::up * pitch * float(entries.size()));
    entries.emplace_back(made);
    return made;
}

void Rows::clear()
{
    // The list is emptied before its objects are destroyed, so the next `add` starts at the top
    // again.
    for (const Ref<Object>& old : std::exchange(entries, {})) {
        old->setActive(false);
        old->destroy();
    }
}

} // namespace kf
