/*
 * Decides whether a component's failure is logged or thrown on.
 */
#include "engine/scene/Guard.h"

#include "engine/assets/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"

#include <cstdlib>
#include <cxxabi.h>

namespace kf {

void reportFailure(const Component& component, const std::exception& failure)
{
    // A bare throw passes on the exception being handled, so this must be called from inside a
    // catch block, as `guarded` does.
    if (dynamic_cast<const AssetError*>(&failure))
        throw;
    const std::unique_ptr<char, void (*)(void*)> type(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), std::free);
    Log::error("{} on \"{}\": {}", type.get(), component.object().name, failure.what());
}

} // namespace kf
