/*
 * Shows the loading bar, moves it along with the load and lets the new scene in once it is full.
 */
#include "game/ui/match/ProgressUI.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/Slider.h"
#include "game/core/GameR.h"
#include "game/core/loading/LoadingBar.h"

namespace kf {

void ProgressUI::ShowProgressUI()
{
    GameR::SetGameState(GameState::PROGRESS);
    slider->object().setActive(true);
}

void ProgressUI::returnToMenu()
{
    // The load has to be under way before the bar shows, because `onGui` follows it from then on.
    LoadingBar::begin(LScene);
    ShowProgressUI();
}

void ProgressUI::onGui()
{
    if (slider->running())
        slider->setValue(LoadingBar::follow([this] { CompleteSlider(); }));
}

void ProgressUI::CompleteSlider()
{
    GameR::async->allowActivation = true;
}

} // namespace kf
