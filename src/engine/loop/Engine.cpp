/*
 * Drives the game: `frame` advances scene, clock, physics, input, object phases and sound in a
 * fixed order, and `draw` shows the result. The order of these calls decides which part sees whose
 * changes within the same frame. Going to the background, idling, outside messages, shutting down
 * and starting afresh are handled here too.
 */
#include "engine/loop/Engine.h"

#include "engine/assets/Files.h"
#include "engine/assets/ModelData.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"
#include "engine/widgets/Widgets.h"

namespace kf {

namespace {

int preparedActivation = 0;

void stepPhysics()
{
    // A short frame may have no step due and a long one several. `beginSteps` runs once before the
    // first, while `interpolate` runs in every frame.
    if (Clock::takeStep()) {
        Physics::beginSteps();
        do {
            World::run(Phase::Step);
            Physics::step();
        } while (Clock::takeStep());
    }
    Physics::interpolate(Clock::stepFraction());
}

} // namespace

void Engine::frame(float realSeconds)
{
    // The scene changes here, so that the last frame was drawn whole and the new scene starts before it is seen.
    const bool sceneChanged = Scenes::advance();
    Clock::advance(realSeconds);
    World::runStarts();

    stepPhysics();
    // The steps have already run, so code in `Phase::Step` reads the previous frame's input, and
    // several steps in one frame read the same.
    InputFeed::beginFrame(Time::real());
    Widgets::dispatchInput();
    World::run(Phase::Frame);
    World::runScheduled();
    Navigation::update();
    World::run(Phase::Animate);
    World::run(Phase::Late);
    World::run(Phase::Gui);
    World::endFrame();
    // Comes after all phases, so sounds are placed where this frame left their objects and the
    // listener.
    Audio::update();

    if (sceneChanged) {
        releaseUnusedModels();
        Audio::releaseUnused();
        Prefs::checkpoint();
    }
}

void Engine::draw(Rect viewport)
{
    // `exchange` stores the new count and returns the old one, so preparation runs once after a
    // change, however often the scene is drawn.
    if (std::exchange(preparedActivation, Scenes::activations()) != Scenes::activations()) {
        Widgets::prepareScene();
        Renderer::prepareScene();
    }
    Renderer::drawScene(viewport);
    Widgets::draw();
}

void Engine::setInBackground(bool background)
{
    // Happens both on leaving and on coming back, so a key let go while the game was away does not
    // stay held.
    InputFeed::releaseAll();
    Audio::setSuspended(background);
    World::sendToAll(ApplicationPause, background);
    if (background)
        Prefs::checkpoint();
}

void Engine::idle(float realSeconds)
{
    Clock::advanceRealTime(realSeconds);
}

bool Engine::deliverMessage(std::string_view method, const std::string& text)
{
    return World::sendToAll(Message<std::string>{method}, text);
}

void Engine::shutDown()
{
    World::clearAll();
    releaseUnusedModels();
    Prefs::close();
}

void Engine::reset()
{
    // First the objects, whose destruction calls may still use all the rest.
    World::reset();
    Prefs::reset();
    Scheduler::reset();
    Scenes::reset();
    Templates::reset();
    Clock::reset();
    Random::stream() = RandomStream();
    ParticleSystem::resetRandom();
    InputFeed::reset();
    Widgets::reset();
    Physics::reset();
    Navigation::reset();
    Audio::reset();
    Texture::forgetAll();
    forgetModels();
    Assets::resetFolder();
    Application::reset();
    Log::reset();
    // A leftover number could equal a restarted count, and the first scene would then go
    // unprepared.
    preparedActivation = 0;
}

} // namespace kf
