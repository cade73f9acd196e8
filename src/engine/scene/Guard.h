#pragma once

#include <exception>

namespace kf {

class Component;

/// Logs the exception being handled as one error that names the component and its object. An AssetError goes on up.
void reportFailure(const Component& component, const std::exception& failure);

/// Every call from the engine into a component goes through here, so that one bad component cannot stop the game.
template <class Call>
void guarded(const Component& component, Call&& call)
{
    try {
        call();
    } catch (const std::exception& failure) {
        reportFailure(component, failure);
    }
}

} // namespace kf
