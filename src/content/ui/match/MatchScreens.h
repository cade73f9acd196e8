#pragma once

namespace kf {
class Object;
}

namespace kf::content {

/// Every screen of a match but the shared dialogs. `gameplay` is "Game4", `uiRoot` the kit's screen root, and `player`
/// the object whose place and heading the minimap shows.
void addMatchScreens(Object& gameplay, Object& uiRoot, Object& player);

/// The `ProgressUI` alone, for a menu scene that needs it.
void addProgressScreen(Object& uiRoot);

} // namespace kf::content
