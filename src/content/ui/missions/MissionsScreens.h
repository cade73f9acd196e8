#pragma once

namespace kf {
class Object;
}

namespace kf::content {

/// The `missions` screen set of the menu scene, which leads to the competitive, bomb and hostage modes.
void addMissionsScreens(Object& uiRoot);

} // namespace kf::content
