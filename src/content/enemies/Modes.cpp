/*
 * Equips the match object with the managers of all modes, whichever one is being played, and loads
 * files for the current mode alone. The managers receive templates, which build their object
 * later, so setting them up for modes that are not played costs little. `filesOfMode` decides by
 * the current mode what to load; `addModes` stores its result in a component, while `preloadMode`
 * runs it for the loading. `GameR::modeManager` has to be set before either is called.
 */
#include "content/enemies/Modes.h"

#include "content/effects/Effects.h"
#include "content/enemies/People.h"
#include "content/enemies/Things.h"
#include "content/enemies/Zombies.h"
#include "engine/render/Texture.h"
#include "game/core/GameR.h"
#include "game/core/GameResR.h"
#include "game/core/campaign/ModeManagerR.h"
#include "game/enemies/gunman/TerroristForBreakBomb.h"
#include "game/enemies/gunman/TerroristForResuedHostage.h"
#include "game/enemies/modes/EliteQModeManager.h"
#include "game/enemies/modes/GangsterManagerS.h"
#include "game/enemies/modes/GangsterQModeManager.h"
#include "game/enemies/modes/HostageRescueModeManager.h"
#include "game/enemies/modes/ZombieQModeManager.h"
#include "game/enemies/sniper/GangsterS.h"

namespace kf::content {

namespace {

constexpr ZMB tiers[] = {ZMB::Zombie, ZMB::MediumBoss, ZMB::Boss};
constexpr int eliteRank = 0;

using Files = std::vector<std::shared_ptr<const void>>;

/// Keeps files in memory for as long as the match lasts.
struct Stock : Component {
    // Pointers to const void can own models and textures alike, and still delete each as its real
    // type.
    Files files;
};

// Loads the decoy and one model per tier, the one that `zombieModel` picks for this rank. The
// voices are loaded too, but are not added to `files`.
void stockZombies(Files& files, int rank)
{
    files.push_back(loadModel(Models::decoy));
    for (const ZMB tier : tiers) {
        files.push_back(loadModel(zombieModel(tier, rank)));
        preloadZombieVoice(tier);
    }
}

Files filesOfMode()
{
    Files files;
    switch (GameR::modeManager->curMode) {
    case GameMode::SniperMode:
        files = {loadModel(Models::gangster), loadModel(Models::medical)};
        for (const std::string_view outfit : GangsterS::outfits)
            files.push_back(Texture::load(outfit));
        return files;
    case GameMode::ZombieMode:
        files = {loadModel(Models::crystal)};
        // The rank has to be the one that the mode will spawn, or the models held would be the
        // wrong ones of their tiers.
        stockZombies(files, NumericalZombieModeManager::getZombieType(ZombieQModeManager::curSelectLevel, zombieRanks));
        return files;
    case GameMode::EliteMode:
        files = {loadModel(Models::gunman)};
        stockZombies(files, eliteRank);
        return files;
    case GameMode::HostageRescue:
        return {loadModel(Models::gunman), loadModel(Models::hostage)};
    default:
        return {loadModel(Models::gunman)};
    }
}

// `Gunman` is the class that the spawned men get, so each mode can have its own variant while the
// two rifles are set up alike.
template <class Manager, class Gunman>
Manager& addSquadManager(Object& gameplay)
{
    auto& manager = gameplay.add<Manager>();
    manager.gangsterAK47 = {gunman<Gunman>(GType::GTAK47)};
    manager.gangsterM4 = {gunman<Gunman>(GType::GTM4)};
    return manager;
}

void addZombieManager(Object& gameplay)
{
    auto& manager = gameplay.add<ZombieQModeManager>();
    manager.destroyEffect = crystal();
    // The index in each of the three lists is the rank, so a list must be filled from 0 without
    // gaps.
    for (int rank = 0; rank < zombieRanks; ++rank) {
        manager.zombies1.push_back(zombie(ZMB::Zombie, rank));
        manager.zombies2.push_back(zombie(ZMB::MediumBoss, rank));
        manager.bosss.push_back(zombie(ZMB::Boss, rank));
    }
}

} // namespace

void addModes(Object& gameplay)
{
    gameplay.add<Stock>().files = filesOfMode();

    auto& sniper = gameplay.add<GangsterManagerS>();
    sniper.gangster = gangster();
    sniper.medical = medicalKit();

    addSquadManager<GangsterQModeManager, Terrorist>(gameplay);
    addSquadManager<HostageRescueModeManager, TerroristForResuedHostage>(gameplay).hostagePref = hostage();
    addSquadManager<BreakBombModeManager, TerroristForBreakBomb>(gameplay).bombPref = bomb();
    auto& elite = addSquadManager<EliteQModeManager, Terrorist>(gameplay);
    // Pushed in the order of `tiers`, so index 0 is the plain zombie and index 2 the boss.
    for (const ZMB tier : tiers)
        elite.zombies.push_back(zombie(tier, eliteRank));
    addZombieManager(gameplay);

    // Dereferenced unchecked: the object must have its `GameResR` before this call.
    GameResR& resources = *gameplay.get<GameResR>();
    resources.decoy = decoy();
    resources.lineEf = enemyTracer();
}

void preloadMode()
{
    filesOfMode();
}

} // namespace kf::content
