/*
 * Switches the cover and the game state together. Showing runs straight through to hiding in one
 * call: ShowLoading(true) calls HideLoading, which calls HideLDeleay, which calls
 * ShowLoading(false) and opens the menu.
 */
#include "game/core/loading/Loading.h"

#include "game/core/GameManagerR.h"
#include "game/core/GameR.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/menu/dialogs/WpRecommend.h"
#include "game/ui/menu/store/Menu.h"

namespace kf {

namespace {

constexpr float hideDelay = 0.5f;

}

void Loading::ShowLoading(bool show)
{
    // Has to be remembered before the state changes, or hiding would restore LOADING.
    if (show)
        preState = GameR::gameState;
    GameR::SetGameState(show ? GameState::LOADING : preState);
    loadObj->setActive(show);
    if (show)
        HideLoading();
}

void Loading::HideLoading()
{
    if (GameR::gameState == GameState::LOADING)
        HideLDeleay();
}

void Loading::HideLDeleay()
{
    ShowLoading(false);
    if (Menu::menuScript)
        Menu::menuScript->ShowMenu(true);
}

void Loading::HideLoadingDeleay()
{
    cancel("HideLoading");
    after("HideLDeleay", hideDelay, [this] { HideLDeleay(); });
}

void Loading::ShowStartAd()
{
    // The ad may end after this component is gone, so the callback holds a Ref and tests it.
    AdsManager::ShowFullAdsNoAdKw([loading = Ref<Loading>(this)] {
        if (loading)
            loading->HideLoading();
    });
}

void Loading::ShowWpRecoDelay()
{
    if (GameR::gameManager->bStartedGame)
        WpRecommend::wpRecommendScript->Show(true, GUNS::NULL_);
}

} // namespace kf
