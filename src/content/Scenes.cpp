/*
 * Registers the builders that create the menu scene and the match scenes, and then loads the menu.
 * A match is built in two parts: its map at once, and the player, modes and screens in a function
 * handed to LoadGame. The menu set chosen at the start is passed along to both kinds of scene.
 */
#include "content/Scenes.h"

#include "content/enemies/Modes.h"
#include "content/maps/Map.h"
#include "content/player/PlayerRig.h"
#include "content/services/Services.h"
#include "content/sound/SoundBanks.h"
#include "content/ui/Kit.h"
#include "content/ui/dialogs/SharedDialogs.h"
#include "content/ui/match/MatchScreens.h"
#include "content/ui/missions/MissionsScreens.h"
#include "content/ui/store/StoreScreens.h"
#include "content/ui/tabbed/TabbedScreens.h"
#include "engine/render/Light.h"
#include "engine/scene/Scenes.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/GameResR.h"
#include "game/core/Tags.h"
#include "game/core/loading/LoadGame.h"
#include "game/core/loading/SceneHelpers.h"

namespace kf::content {

namespace {

/// High enough to leave the pace to the display's refresh.
constexpr int frameRateLimit = 240;

/// Match scenes carry the registry too, so that the phone's side can reach it there.
void addRegistry()
{
    // The builders that follow read the catalogs, and nothing is created before they are all done.
    GameR::startUp();
    // The registry comes after startUp, and both scene builders call this function before they
    // create anything else.
    Object& registry = Object::create("GameR");
    registry.add<GameR>();
    registry.add<MaxFPS>().maxFPS = frameRateLimit;
    addLastingServices();
}

void addMenuScreens(Object& ui, MenuSet menu)
{
    switch (menu) {
    case MenuSet::Store:
        return addStoreScreens(ui);
    case MenuSet::Tabbed:
        return addTabbedScreens(ui);
    case MenuSet::Missions:
        return addMissionsScreens(ui);
    }
}

void buildMenu(MenuSet menu)
{
    addRegistry();
    buildMenuBackdrop(Object::create("Backdrop"));
    Object& games = Object::create("Games");
    games.setTag(Tags::Games);
    addMenuSounds(games);

    Object& ui = kit::screenRoot();
    addMenuScreens(ui, menu);
    addSharedDialogs(ui);
    addMenuServices(ui);
}

void buildGameplay(Object& games, Object& map, int mapNumber, MenuSet menu)
{
    games.setTag(Tags::Games);
    games.addChild("GamePlay").setTag(Tags::GamePlay);
    auto& resources = games.add<GameResR>();
    // The map's number becomes its place in the list, counted from 0. Map 3 makes a list of three,
    // with the first two entries empty and the map in the last.
    resources.maps.resize(mapNumber);
    resources.maps.back() = map;
    // This needs the Environment on the map, so buildMap has to have run before.
    resources.skybox1 = map.get<Environment>()->atmosphere.sky;

    addMatchSounds(games, mapNumber);
    Object& player = addPlayer(games);
    addModes(games);
    Object& ui = kit::screenRoot();
    addMatchScreens(games, ui, player);
    if (menu == MenuSet::Tabbed)
        addTabbedMatchOffers(ui);
    addSharedDialogs(ui);
    // This is added last, when the player, the modes and the screens exist.
    games.add<GamePlayR>();
}

void buildMatch(int mapNumber, MenuSet menu)
{
    addRegistry();
    Object& map = Object::create("Map");
    buildMap(map, mapNumber);
    // The function can run after buildMatch has returned, so the number and the menu set are
    // copied. The map is an object of the scene and not a local, so a reference to it stays valid
    // for as long as the object does.
    map.add<LoadGame>().game = {"Game", [=, &map](Object& games) { buildGameplay(games, map, mapNumber, menu); }};
}

} // namespace

void addScenes(MenuSet menu)
{
    addDialogTemplates();
    // The menu is added first, which makes it scene 0 for the load below and for others that load
    // by index. Map n becomes scene n.
    Scenes::add({"UI2", [menu] { buildMenu(menu); }});
    for (int number = 1; number <= MapCount; ++number)
        Scenes::add({"map" + std::to_string(number),
                     [=] { buildMatch(number, menu); },
                     {[number] { preloadMap(number); }, preloadMode}});
    Scenes::load(0);
}

} // namespace kf::content
