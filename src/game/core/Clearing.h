#pragma once

#include "engine/scene/Object.h"

namespace kf {

/// Destroys every active object that has one of these tags.
inline void destroyTagged(std::initializer_list<std::string_view> tags)
{
    for (const std::string_view tag : tags) {
        for (const Ref<Object>& object : Object::findAllWithTag(tag))
            object->destroy();
    }
}

} // namespace kf
