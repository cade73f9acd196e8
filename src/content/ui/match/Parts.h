#pragma once

namespace kf {
class Object;
}

/// The builders behind `addMatchScreens`. Each puts its screen's component on `ui`, outside what that screen hides.
namespace kf::content::match {

/// Returns the object that the heads-up display shows and hides with itself.
Object& addMinimap(Object& gameplay, Object& player);
void addHud(Object& ui, Object& minimap);
/// Returns the hidden panel.
Object& addControlHints(Object& hud);
void addMessages(Object& ui);
void addPause(Object& ui);
void addResult(Object& ui);
void addPopUps(Object& ui);
void addTutorial(Object& ui);

} // namespace kf::content::match
