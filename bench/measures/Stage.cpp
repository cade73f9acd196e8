/*
 * Brings the real game into the state that a measurement needs, by tapping through its menus or by
 * setting its statics and loading a scene directly. A match has to be chosen before it is loaded,
 * and loaded before it can be reinforced.
 */
#include "measures/Stage.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/enemies/MapPoints.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/enemies/modes/GangsterQModeManager.h"
#include "game/ui/menu/store/GuideMenu.h"

namespace kf::bench {

namespace {

constexpr int settlingFrames = 20;
constexpr int endlessEnemies = 10'000;
/// Played from the map's first spot, with the largest number of gangsters.
constexpr int lateSniperLevel = 28;

} // namespace

Stage::Stage(const std::string& dataFolder, Picture picture)
    : game({.dataFolder = dataFolder, .ads = false, .window = picture == Picture::InAWindow})
{
    Audio::open(Audio::Device::Speakers);
}

Stage::~Stage()
{
    // The body of a destructor runs before the members are destroyed, so the sound is closed while
    // the game still exists.
    Audio::close();
}

void Stage::openStore()
{
    GuideMenu::guideMenuScript->setGuidedMenu(true);
    game.step(settlingFrames);
    game.tap("Play");
    game.step(settlingFrames);
}

void Stage::choose(GameMode mode, int map)
{
    // These are statics of the game that outlast a scene change, so they can be set while another
    // scene is still showing.
    GameR::modeManager->curMode = mode;
    GameR::mapManager->curMapIndex = map;
    GangsterQModeManager::eCount = endlessEnemies;
    GangsterManagerS::curSelectLevel = lateSniperLevel;
}

void Stage::loadBy(std::string_view button)
{
    constexpr int mostFrames = 600;
    // The count is read before the tap, so that an activation during the tap is noticed too.
    const int before = Scenes::activations();
    game.tap(button);
    for (int frame = 0; Scenes::activations() == before; ++frame) {
        // The check comes before the step, so 600 frames are played before it gives up.
        if (frame == mostFrames)
            throw playtest::Impossible(std::string(button) + " loads no scene");
        game.step();
    }
}

void Stage::enterMatch()
{
    const auto load = Scenes::loadAsync(GameR::mapManager->curSceneName());
    while (!load->done)
        game.step();
}

void Stage::reinforce(int count)
{
    GangsterQModeManager& manager = *GangsterQModeManager::gangsterQModeManager;
    // The living are counted again after each pass, until none are missing. With a count of 50 and
    // 47 alive, the first pass asks for 3 places; more than 50 alive give 0, and nobody is
    // removed.
    while (const int missing = std::max(count - Census::of(manager.gangstersList).alive, 0)) {
        MapPoints::eachDrawn(MapPoints::below(MapPoints::onMap(MapPoints::Free)), missing,
                             [&](Vec3 place) { manager.MakeGangsters(place); });
        // Without roles they would stand about.
        manager.fightingGCount = count;
        manager.CheckQGangsters();
    }
}

void Stage::sustainPlayer()
{
    profile().blood = PlayerR::fullBlood;
    WeaponR& gun = GameR::weaponManager->GetCurSelectWeapon();
    // Only an empty supply is raised; a larger one stays.
    gun.clips = std::max(gun.clips, 1);
}

} // namespace kf::bench
