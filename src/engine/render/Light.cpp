/*
 * Picks the newest of the shown environments, or null without any.
 */
#include "engine/render/Light.h"

#include "engine/scene/Object.h"

namespace kf {

Ref<Environment> Environment::current()
{
    const auto environments = shown();
    return environments.empty() ? nullptr : environments.back();
}

} // namespace kf
