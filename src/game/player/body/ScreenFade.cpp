/*
 * Moves the darkness a little each frame, copies it to the texture's alpha, and on arrival loads
 * the active scene again or switches the object off.
 */
#include "game/player/body/ScreenFade.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/widgets/ScreenTexture.h"

namespace kf {

void ScreenFade::fadeAndReload()
{
    closing = true;
    // A finished opening fade has switched the object off.
    object().setActive(true);
}

void ScreenFade::onFrame()
{
    darkness = moveTowards(darkness, closing ? 1 : 0, Time::delta() / duration);
    object().get<ScreenTexture>()->color.a = darkness;
    if (closing && darkness == 1)
        Scenes::load(Scenes::activeIndex());
    else if (!closing && darkness == 0)
        object().setActive(false);
}

} // namespace kf
