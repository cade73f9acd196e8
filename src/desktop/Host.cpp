/*
 * Runs the game inside a simulated phone. The constructor sets up the engine and the player's
 * data, and each frame first settles whether the game is in the background, then advances either
 * the overlay or the game. An open overlay and a put-away window both count as background, and
 * tellGameIfMoved brings the engine's view into line with that. A new finger or the back key goes
 * to the overlay first, and to the game only when none is up.
 */
#include "desktop/Host.h"

#include "desktop/Heap.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"

namespace kf::desktop {

Host::Host(const Options& options) : phone(options.ads, options.inEea)
{
    tuneHeap();
    Log::setVerbose(options.verbose);
    Random::seed(options.seed);
    Screen::width = options.width;
    Screen::height = options.height;
    Application::isEditor = options.editor;
    Application::hasKeyboard = true;
    Application::openAddress = [this](const std::string& address) { phone.showAddress(address); };
    Application::persistentDataFolder = options.dataFolder + "/files";
    if (!Prefs::open(Application::persistentDataFolder))
        throw Refusal(
            fmt::format("The game is already running on {}; close it, or give another --data-dir", options.dataFolder));
    content::addScenes(options.menu);
}

Host::~Host()
{
    Engine::shutDown();
}

void Host::frame(float realSeconds)
{
    tellGameIfMoved();
    if (gameThinksBackground) {
        Engine::idle(realSeconds);
        // An overlay's time stands still while the player has put the game away.
        if (!putAway)
            phone.overlays.advance(realSeconds);
        return;
    }
    // Reached only in the foreground, so posted calls wait while an overlay is up or the game is
    // put away.
    phone.postbox.advance(realSeconds);
    Engine::frame(realSeconds);
}

void Host::draw(Rect viewport)
{
    Engine::draw(viewport);
    phone.overlays.draw();
    Renderer::finishFrame();
}

void Host::fingerDown(int id, Vec2 pixel)
{
    if (phone.overlays.current())
        return phone.overlays.press(pixel);
    // Returning lets go of every finger, so it has to come before this one.
    tellGameIfMoved();
    InputFeed::fingerDown(id, pixel);
}

void Host::fingerMove(int id, Vec2 pixel)
{
    if (!inBackground())
        InputFeed::fingerMove(id, pixel);
}

void Host::fingerUp(int id, Vec2 pixel)
{
    if (phone.overlays.current())
        return phone.overlays.release(pixel);
    // The lift itself carries no position, so the finger is moved to its last place first.
    InputFeed::fingerMove(id, pixel);
    InputFeed::fingerUp(id);
}

void Host::back()
{
    if (phone.overlays.current())
        return phone.overlays.close();
    tellGameIfMoved();
    InputFeed::key(Key::Escape, true);
    InputFeed::key(Key::Escape, false);
}

void Host::setPutAway(bool away)
{
    putAway = away;
    tellGameIfMoved();
}

void Host::tellGameIfMoved()
{
    // Twice at most: a return may bring up an interstitial, which sends the game back at once.
    while (gameThinksBackground != inBackground()) {
        gameThinksBackground = !gameThinksBackground;
        Engine::setInBackground(gameThinksBackground);
    }
}

} // namespace kf::desktop
