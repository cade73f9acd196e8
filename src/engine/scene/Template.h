#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

namespace kf {

class Object;

/// A recipe for an object with its children and components. A copy is built whole and then created, inside the call.
struct Template {
    std::string name;
    std::function<void(Object&)> build;

    explicit operator bool() const { return bool(build); }

    /// Under `parent`, or at the top of the scene, with the local pose that `build` gives it. Throws if empty.
    Object& instantiate(Ref<Object> parent = nullptr) const;
    /// At a place in the world, keeping the template's own rotation.
    Object& instantiate(Vec3 position) const;
    Object& instantiate(Vec3 position, Quat rotation, Ref<Object> parent = nullptr) const;
};

/// Templates that the game asks for by path, such as "UIPrefs/SHOP".
namespace Templates {
void add(std::string path, std::function<void(Object&)> build);
/// Throws for a path that was never added.
const Template& at(std::string_view path);
/// Forgets them all, as a new process knows none.
void reset();
} // namespace Templates

} // namespace kf
