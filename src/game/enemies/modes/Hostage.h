/*
 * Marks an object as a hostage and records his rescue.
 */
#pragma once

#include "engine/scene/Component.h"

namespace kf {

class Hostage : public Component {
public:
    bool bRescued = false;
};

} // namespace kf
