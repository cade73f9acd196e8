#include "game/core/loading/LoadingBar.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/core/GameR.h"

namespace kf {

namespace {

/// The load whose bar is full, and when it filled, in real time.
struct Full {
    std::weak_ptr<SceneLoad> load;
    float since = 0;
};

} // namespace

void LoadingBar::begin(std::string_view scene)
{
    GameR::async = Scenes::loadAsync(scene);
    GameR::async->allowActivation = false;
}

float LoadingBar::follow(const std::function<void()>& complete)
{
    constexpr float fullBarSeconds = 0.1f;
    static Full full;
    const std::shared_ptr<SceneLoad> load = GameR::async;
    if (!load)
        return 0;
    if (load->progress < SceneLoad::readyProgress)
        return load->progress;
    // Counted in real time rather than by a delayed call, which runs on game time: a clock stopped by a pause left
    // behind must not hold the new scene back.
    if (full.load.lock() != load)
        full = {load, Time::real()};
    if (Time::real() - full.since >= fullBarSeconds)
        complete();
    return 1;
}

} // namespace kf
