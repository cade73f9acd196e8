/*
 * Loads sounds by name and fills the two banks that the game reads them from, one for the menu and
 * one for a match. Both banks go on the object passed in, each followed by its manager once its
 * fields are set. The names used here must match the files under `Audio/`.
 */
#include "content/sound/SoundBanks.h"

#include "engine/scene/Object.h"
#include "game/core/sound/GameSoundManager.h"
#include "game/core/sound/GameSoundResPlayR.h"
#include "game/core/sound/GameSoundResR.h"

#include <fmt/core.h>

namespace kf::content {
namespace {

// This and the two helpers below fill separate fields of the same bank, so their order does not
// matter.
void fillSignals(GameSoundResPlayR& bank)
{
    bank.button = sound("button");
    bank.back = sound("back");
    bank.cBtn = sound("continue");
    bank.switchSlight = sound("scope");
    bank.drinkMedical = sound("medical");
    bank.moneytake = sound("money");
    bank.outStar = sound("star");
    bank.warning = sound("warning");
    bank.nextWave = sound("next_wave");
    bank.win = sound("win");
    bank.win1 = sound("win_short");
    bank.lost = sound("lost");
    bank.lost1 = sound("lost_short");
}

void fillCombat(GameSoundResPlayR& bank)
{
    bank.dryFire = sound("gun_dry");
    bank.ricochets = sounds("ricochet", 3);
    bank.m4shoot = sounds("enemy_m4_fire", 2);
    bank.m4clipout = sound("m4_clip_out");
    bank.m4clipin = sound("m4_clip_in");
    bank.ak47Shoot = sounds("enemy_ak47_fire", 2);
    bank.ak37Clipout = sound("ak47_clip_out");
    bank.ak47Clipin = sound("ak47_clip_in");
    bank.zExplosion = sound("zombie_burst");
    // The same takes that the player's own steps on dirt use.
    bank.footStepClips = sounds("step_dirt", 4);
    bank.heart_beatSound = sound("heartbeat");
}

void fillVoices(GameSoundResPlayR& bank)
{
    bank.hit = sounds("enemy_hit", 3);
    bank.die = sounds("enemy_die", 3);
    bank.helpmes = sounds("help", 3);
    bank.thanks = sounds("thanks", 2);
    bank.radio = sounds("radio", 6);
    bank.nices = sounds("nice", 4);
    bank.go = sound("go");
    bank.defuse = sound("defuse");
    bank.goodone = sound("good_one");
    bank.grenadeWarn = sound("grenade_warning");
}

} // namespace

// Callers give the bare name: "button" asks for `Audio/button`, without an extension.
AudioClip sound(std::string_view name)
{
    return AudioClip::load(fmt::format("Audio/{}", name));
}

// Numbering starts at 1, so "shell" with 3 takes loads `shell1`, `shell2` and `shell3`. A count of
// zero or less gives an empty list.
std::vector<AudioClip> sounds(std::string_view name, int takes)
{
    std::vector<AudioClip> clips;
    for (int take = 1; take <= takes; ++take)
        clips.push_back(sound(fmt::format("{}{}", name, take)));
    return clips;
}

void addMenuSounds(Object& games)
{
    auto& bank = games.add<GameSoundResR>();
    bank.button = sound("button");
    bank.kehuanBtn = sound("button_start");
    bank.back = sound("back");
    bank.menuSound = sound("menu_open");
    bank.equip = sound("equip");
    bank.unlock = sound("unlock");
    bank.buyBullet = sound("buy_bullets");
    bank.upgrading = sound("upgrading");
    bank.upgrade = sound("level_up");
    games.add<GameSoundManager>();
}

void addMatchSounds(Object& games, int mapNumber)
{
    auto& bank = games.add<GameSoundResPlayR>();
    fillSignals(bank);
    fillCombat(bank);
    fillVoices(bank);
    // Assigns from right to left: `ambiences` gets a list of one clip and `surroundings2` then
    // takes the same list. Map 2 plays `ambience_map2`.
    bank.surroundings2 = bank.ambiences = {sound(fmt::format("ambience_map{}", mapNumber))};
    // Comes last, so the bank is complete when its manager joins the object.
    games.add<GameSoundManagerPlay>();
}

} // namespace kf::content
