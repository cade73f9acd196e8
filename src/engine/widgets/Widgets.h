#pragma once

#include "engine/scene/Object.h"

#include <optional>

/// The toolkit as a whole.
namespace kf::Widgets {

/// The object of the button whose event is being delivered.
Ref<Object> currentButton();

struct Reachable {
    Ref<Object> object;
    /// A screen pixel at which a finger would land on it.
    Vec2 pixel{0};
};

/// For hosts: the buttons, sliders and entries that a finger can reach now, in the order of the scene.
std::vector<Reachable> reachable();
/// The first of those whose object has this name.
std::optional<Reachable> findReachable(std::string_view name);
/// What a finger at that pixel would land on, blockers included.
Ref<Object> objectAt(Vec2 pixel);
/// The texts on show.
std::vector<std::string> visibleTexts();

/// Called by the engine, once a frame.
void dispatchInput();
/// Called by the engine when a scene is new: keeps only the pictures of its sprites, those of hidden screens too.
void prepareScene();
/// Called by the engine: draws screen textures, widgets and the immediate-mode GUI on the canvas.
void draw();
/// Forgets every finger, the immediate-mode GUI's last frame and the pictures, as in a new process.
void reset();

} // namespace kf::Widgets
