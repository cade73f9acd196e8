#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace kf {

/// The entries of a list, which are made anew from a template whenever it is redrawn.
class Rows {
public:
    Template entry;
    Ref<Object> parent;
    /// Each entry lies this far below the one before.
    float pitch = 0;

    Object& add(std::string name);
    void clear();
    const std::vector<Ref<Object>>& all() const { return entries; }

private:
    std::vector<Ref<Object>> entries;
};

} // namespace kf
