#pragma once

namespace kf {
class Object;
}

namespace kf::content {

/// The `store` screen set of the menu scene: main menu, store, level grid, their dialogs and the loading screens.
void addStoreScreens(Object& uiRoot);

} // namespace kf::content
