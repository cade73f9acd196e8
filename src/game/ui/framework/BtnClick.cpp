/*
 * Hands clicks and presses to the screens registered for the present game state. route and
 * routePress fill two separate tables; OnClick records the button's name, runs the matching
 * responses and then picks a sound, so a response can read the name and veto the sound through
 * enableClick. The names and that flag are static, shared by every hub.
 */
#include "game/ui/framework/BtnClick.h"

#include "engine/platform/Log.h"
#include "engine/widgets/WidgetEvents.h"
#include "engine/widgets/Widgets.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/core/sound/GameSoundResR.h"

namespace kf {

namespace {

class Routes {
public:
    void add(GameState state, Component& screen, std::function<void()> response)
    {
        // Routes of destroyed screens are dropped here, so they do not pile up.
        std::erase_if(routes, [](const Route& route) { return !route.screen; });
        routes.push_back({state, screen, std::move(response)});
    }

    // `state` is a copy too: a response that changes the game state does not send the same click
    // on to the new state's screen.
    void respond(GameState state) const
    {
        // A copy, because a response may create a screen.
        for (const Route& route : std::vector(routes)) {
            // The screen is tested at each turn, since an earlier response may have destroyed it.
            if (route.state == state && route.screen)
                route.response();
        }
    }

private:
    struct Route {
        GameState state;
        Ref<Component> screen;
        std::function<void()> response;
    };

    std::vector<Route> routes;
};

Routes clicks, presses;

bool isSilent(std::string_view name)
{
    return name == "MainButton2" || name == "SubButton2" || name == "BuyButton" || name == "UpdateSub";
}

void playMenuClick(GameSoundResR& sounds)
{
    if (BtnClick::btnName.starts_with("XSprite") || BtnClick::btnName.starts_with("Fight"))
        sounds.PlayButtonClick();
    else if (BtnClick::btnName == "BackButton")
        sounds.PlayBack();
    else if (!isSilent(BtnClick::btnname))
        sounds.ButtonClick();
}

void playClick()
{
    if (!GameR::inMenuScene() && GamePlayR::gameSoundResPlay)
        GamePlayR::gameSoundResPlay->ButtonClick();
    else if (GameR::inMenuScene() && GameR::gameSoundRes)
        playMenuClick(*GameR::gameSoundRes);
}

} // namespace

void BtnClick::route(GameState state, Component& screen, std::function<void()> response)
{
    clicks.add(state, screen, std::move(response));
}

void BtnClick::routePress(GameState state, Component& screen, std::function<void()> response)
{
    presses.add(state, screen, std::move(response));
}

BtnClick::BtnClick()
{
    listen(WidgetEvents::Click, [this] { OnClick(); });
    listen(WidgetEvents::Press, [this](bool down) { OnPress(down); });
}

void BtnClick::recordName() const
{
    // Without a current button the hub's own object gives the name.
    const Ref<Object> button = Widgets::currentButton();
    btnname = btnName = button ? button->name : object().name;
}

void BtnClick::OnClick()
{
    // Set before the responses, so that clearing it silences this click only.
    enableClick = true;
    recordName();
    Log::info("GameState:{}", nameOf(GameR::gameState));
    Log::info("btnname:{}", btnname);
    if (enabled())
        clicks.respond(GameR::gameState);
    // A disabled hub runs no response but still sounds.
    if (enableClick)
        playClick();
}

void BtnClick::OnPress(bool isPressed)
{
    recordName();
    Log::info("OnPress {}", btnname);
    // A release records the name too, but runs no response.
    if (isPressed && enabled())
        presses.respond(GameR::gameState);
}

} // namespace kf
