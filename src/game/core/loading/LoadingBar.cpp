#include "game/core/loading/LoadingBar.h"

#include "engine/scene/Scenes.h"
#include "game/core/GameR.h"

namespace kf {

void LoadingBar::begin(std::string_view scene)
{
    GameR::async = Scenes::loadAsync(scene);
    GameR::async->allowActivation = false;
}

float LoadingBar::follow(Component& screen)
{
    constexpr float fullBarSeconds = 0.1f;
    const std::shared_ptr<SceneLoad> load = GameR::async;
    if (!load)
        return 0;
    if (load->progress < SceneLoad::readyProgress)
        return load->progress;
    screen.after("CompleteSlider", fullBarSeconds, [load] { load->allowActivation = true; });
    return 1;
}

} // namespace kf
