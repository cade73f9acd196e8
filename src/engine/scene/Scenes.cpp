/*
 * Changes scenes in two steps: the load functions only note a request, and `advance` carries it
 * out. A request without a SceneLoad is activated at the next `advance`, with all its preload
 * pieces run in one go. One with a SceneLoad runs a piece per `advance`, then waits for
 * `allowActivation`. The caller and the request share that SceneLoad, which is how progress gets
 * out and permission gets in.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/ModelData.h"
#include "engine/platform/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <optional>

namespace kf {

namespace {

struct Request {
    int scene;
    /// Null for a load without a bar, which changes the scene at the first chance.
    std::shared_ptr<SceneLoad> load;
    std::size_t preloaded = 0;
};

struct State {
    std::vector<SceneDefinition> scenes;
    std::optional<Request> request;
    int active = -1;
    int activationCount = 0;
} state;

void requestByName(std::string_view name, std::shared_ptr<SceneLoad> load)
{
    const auto found = std::ranges::find(state.scenes, name, &SceneDefinition::name);
    if (found == state.scenes.end())
        Log::error("There is no scene \"{}\"", name);
    else
        state.request = Request{int(found - state.scenes.begin()), std::move(load)};
}

/// Tells whether the scene may be activated now.
bool preloadNextPiece(Request& loading)
{
    const auto& pieces = state.scenes[loading.scene].preload;
    if (loading.load->progress >= SceneLoad::readyProgress)
        return loading.load->allowActivation;
    if (loading.preloaded < pieces.size())
        pieces[loading.preloaded++]();
    // Four pieces give 0.225, 0.45, 0.675 and 0.9. Activation comes at a later call than the last
    // piece, and even a scene without pieces takes two calls.
    const float share = pieces.empty() ? 1 : float(loading.preloaded) / float(pieces.size());
    loading.load->progress = SceneLoad::readyProgress * share;
    return false;
}

void activate(const Request& next)
{
    World::clearScene();
    // A restart finds its models again, and preloaded ones have no holder yet. Otherwise the old make room for the new.
    if (next.scene != state.active && next.preloaded == 0)
        releaseUnusedModels();
    state.active = next.scene;
    ++state.activationCount;
    Clock::markSceneLoad();
    const SceneDefinition& scene = state.scenes[state.active];
    // Pieces that already ran behind the bar are not run again; without a bar this starts at 0.
    for (std::size_t piece = next.preloaded; piece < scene.preload.size(); ++piece)
        scene.preload[piece]();
    // Set before the build, so whatever `build` calls already reads the load as done.
    if (next.load)
        *next.load = {.progress = 1, .done = true};
    World::build(scene.build);
}

} // namespace

void Scenes::add(SceneDefinition scene)
{
    state.scenes.push_back(std::move(scene));
}

void Scenes::load(std::string_view name)
{
    requestByName(name, nullptr);
}

void Scenes::load(int index)
{
    if (index >= 0 && index < int(state.scenes.size()))
        state.request = Request{index};
    else
        Log::error("There is no scene {}", index);
}

std::shared_ptr<SceneLoad> Scenes::loadAsync(std::string_view name)
{
    // For an unknown name the caller still gets this object, but its `progress` stays 0 and `done`
    // stays false.
    auto load = std::make_shared<SceneLoad>();
    requestByName(name, load);
    return load;
}

int Scenes::activeIndex()
{
    return state.active;
}

const std::string& Scenes::activeName()
{
    static const std::string none;
    return state.active < 0 ? none : state.scenes[state.active].name;
}

int Scenes::activations()
{
    return state.activationCount;
}

void Scenes::reset()
{
    state = {};
}

bool Scenes::advance()
{
    if (!state.request || (state.request->load && !preloadNextPiece(*state.request)))
        return false;
    // The request is taken out before activation, so one made while the new scene is being built
    // is kept for the next `advance`.
    activate(*std::exchange(state.request, std::nullopt));
    return true;
}

} // namespace kf
