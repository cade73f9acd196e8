#pragma once

namespace kf {
class Object;
}

namespace kf::content {

/// The `tabbed` screen set of the menu scene, which leads to the competitive, elite and zombie modes.
void addTabbedScreens(Object& uiRoot);
/// Its gun offer and new-player gift, for a match scene. The display has buttons for them wherever they exist.
void addTabbedMatchOffers(Object& uiRoot);

} // namespace kf::content
