#include "game/core/loading/LoadingToPlay.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Slider.h"
#include "game/core/GameR.h"

namespace kf {

void LoadingToPlay::Show(bool show)
{
    go->setActive(show);
    if (!show)
        return;
    GameR::SetGameState(GameState::LOADINGTOPLAY);
    operation = Scenes::loadAsync(GameR::nextSceneName);
    operation->allowActivation = false;
}

void LoadingToPlay::onGui()
{
    // A dialog that a late reward opens over the bar must not hold the load up, so the state is not asked.
    if (!operation)
        return;
    operation->allowActivation = operation->progress >= SceneLoad::readyProgress;
    slider->setValue(operation->allowActivation ? 1 : operation->progress);
}

} // namespace kf
