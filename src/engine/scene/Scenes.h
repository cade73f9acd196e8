#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kf {

struct SceneDefinition {
    std::string name;
    /// Creates the scene's objects.
    std::function<void()> build;
    /// Slow work that `build` would otherwise do. A load behind a progress bar does one piece a frame.
    std::vector<std::function<void()>> preload;
};

/// A scene that is being loaded while the present one goes on.
struct SceneLoad {
    /// Where `progress` stops until activation is allowed.
    static constexpr float readyProgress = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    /// The new scene has replaced the old one.
    bool done = false;
};

/// A change of scene waits for the end of the frame. A later request replaces an earlier one.
namespace Scenes {
/// Scenes are numbered from 0 in the order in which they are added.
void add(SceneDefinition scene);
/// An unknown scene logs an error and loads nothing.
void load(std::string_view name);
void load(int index);
std::shared_ptr<SceneLoad> loadAsync(std::string_view name);

/// -1 and empty before the first scene.
int activeIndex();
const std::string& activeName();
/// How many scenes have been activated, so that a reload can be told from no change.
int activations();

/// Called by the engine between frames: goes on with a load, and tells whether the scene changed.
bool advance();
/// Forgets every scene and request, as a new process knows none.
void reset();
} // namespace Scenes

} // namespace kf
