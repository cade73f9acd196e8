#pragma once

namespace kf::content {

/// The three screen sets. The menu scene carries one.
enum class MenuSet { Store, Tabbed, Missions };

/// Registers the menu scene, the match scenes and their templates, and asks for the menu scene.
void addScenes(MenuSet menu);

} // namespace kf::content
