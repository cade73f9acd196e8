/*
 * Connects a match scene to the game's long-lived managers. On creation it fills the shared
 * references from the object tagged Games and settles which gun the player holds; on start it
 * hands the scene's weapons, maps and decoy to the managers and begins the match. The references
 * are static, so each new match scene replaces those of the one before.
 */
#include "game/core/GamePlayR.h"

#include "engine/scene/Object.h"
#include "game/core/GameManagerR.h"
#include "game/core/GameR.h"
#include "game/core/GameResR.h"
#include "game/core/PlayerR.h"
#include "game/core/Tags.h"
#include "game/core/campaign/MapManagerR.h"
#include "game/core/catalog/PropManagerR.h"
#include "game/core/catalog/WeaponManagerR.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/player/controls/ArmR.h"
#include "game/player/controls/MoveR.h"
#include "game/player/effects/EffectsManagerR.h"
#include "game/ui/menu/dialogs/DefenseUI.h"

namespace kf {

namespace {

/// A new player gets to hold the handgun in the first match and the rifle in the second.
void chooseStartingGun()
{
    WeaponManagerR& catalog = *GameR::weaponManager;
    const GUNS inHand = profile().curSelectedGun;
    const int played = GameR::gameManager->PlayCount();
    if (played >= 2) {
        // A bomb in hand gives way to the selected secondary gun, so the match does not open with
        // the bomb.
        if (inHand == GUNS::BOMB)
            catalog.EquipeGun(profile().curSelectedSubGun);
        else
            profile().setCurSelectedGun(inHand);
    } else if ((played == 0 || played == 1) && (inHand == GUNS::M16 || inHand == GUNS::deagle)) {
        // Both guns are equipped, and the one to be held comes last: the deagle with 0 matches
        // played, the M16 with 1. With another gun in hand, nothing is changed.
        catalog.EquipeGun(played == 0 ? GUNS::M16 : GUNS::deagle);
        catalog.EquipeGun(played == 0 ? GUNS::deagle : GUNS::M16);
    }
}

} // namespace

void GamePlayR::onCreate()
{
    profile().setBlood(PlayerR::fullBlood);
    Object& games = *Object::findWithTag(Tags::Games);
    gameSoundResPlay = games.get<GameSoundResPlayR>();
    gameRes = games.get<GameResR>();
    move = games.get<MoveR>();
    effectsManager = games.get<EffectsManagerR>();
    arm = games.getInChildren<ArmR>();
    chooseStartingGun();
}

void GamePlayR::onStart()
{
    // The managers need this scene's objects before StartGame, which creates the map and equips
    // the gun through them.
    GameR::weaponManager->SetWeaponsPref(gameRes->weapons);
    GameR::mapManager->setMapsRref(gameRes->maps);
    GameR::propManager->SetDecoyPref(gameRes->decoy);
    DefenseUI::result = -1;
    GameR::gameManager->StartGame();
}

} // namespace kf
