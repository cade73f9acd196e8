/*
 * Keeps the English texts shown to the player as constants, and fills a number or a name into
 * those that carry a "$". A text is passed to `fill`, which works on a copy and returns a new
 * string. Texts without the mark are shown as they are or have their value appended by the caller.
 */
#pragma once

#include "engine/platform/Text.h"

/// Texts with a "$" to fill in.
namespace kf::GameStringR {

inline constexpr std::string_view gCooling = "Grenade Is Cooling...";
inline constexpr std::string_view eCooling = "Decoy Is Cooling...";
inline constexpr std::string_view needKill = "Protect SJ,Need Kill $ Zombie.";
inline constexpr std::string_view buySuccess = "Buy Success, Spend $ Coins.";
inline constexpr std::string_view noCoins = "Not Enough Coins.";
// The mark may touch a word: filled with 3, this reads "Upgrade To LV3".
inline constexpr std::string_view upgradeLv = "Upgrade To LV$";
inline constexpr std::string_view upgradeSuccess = "Successfully Upgraded To $ Level.";
// `fill` puts the level in place of "$" and leaves the "c", which marks the price, to a separate
// replacement. It is the only lower-case c in the text, so keep it so when rewording.
inline constexpr std::string_view upgradeLevelNeedCoins = "Upgrade To $ Level Need c Coins";
inline constexpr std::string_view LvMax = "LV Maxed";
// There is no "$" here, so `fill` would change nothing; a quantity has to be appended after the
// colon.
inline constexpr std::string_view QTY = "QTY:";
inline constexpr std::string_view TJResult = "1";
inline constexpr std::string_view TJBestResult = "1:";
inline constexpr std::string_view unlockMapSuccess = "Successfully Unlock $ Map";
inline constexpr std::string_view unlockAllMaps = "Unlock All Maps";
inline constexpr std::string_view getCoins = "Got $ Coins";
inline constexpr std::string_view unlockGunSuccess = "Successfully Unlock $ Weapon";
inline constexpr std::string_view invalidCode = "Invalid Exchange Code";
inline constexpr std::string_view curDefense = "Defense Level:$";
inline constexpr std::string_view upgradeToDefense = "Please Upgrade Defense To $ Level.";
inline constexpr std::string_view unlockSuccessGunAndEquiped = "Successfully Unlock $,,And Equiped";
inline constexpr std::string_view fCoins = "Coins";
inline constexpr std::string_view fLevel = "Level";
inline constexpr std::string_view fWin = "Win";
inline constexpr std::string_view maxKills = "Kills Max:";
// The same word as `fLevel` but a constant of its own, so rewording one leaves the other as it
// was.
inline constexpr std::string_view fPass = "Level";
inline constexpr std::string_view getGift2Success = "Successfully Got Super Gift";
inline constexpr std::string_view getGift3Success = "Successfully Got Luxury Gift";
inline constexpr std::string_view receiveCoins = "Successfully Got $ Coins";
inline constexpr std::string_view noBullets = "No Bullets, Click Red Icon To Buy";
inline constexpr std::string_view noBombs = "No Grenades, Click Red Icon To Buy";
inline constexpr std::string_view cantBuyBullet = "Weapons Not Yet Unlocked Can't Buy Bullets";
inline constexpr std::string_view maxedLevel = "LV Maxed, Can't Upgrade";
inline constexpr std::string_view coins = "Coins";
inline constexpr std::string_view task1 = "Kill Zombies:$";
inline constexpr std::string_view task2 = "Kill Medium Bosses:$";
inline constexpr std::string_view task3 = "Kill Ultimate Bosses:$";
// The level goes at the end by appending, since there is no mark to replace.
inline constexpr std::string_view tjUpgradeTo = "Please:Upgrade Defense To LV";

// The constants are read-only views, so the text is copied before the replacement. A text without
// "$" comes back unchanged.
inline std::string fill(std::string_view text, std::string_view value)
{
    return replaced(std::string(text), "$", value);
}

// Turns the number into text and hands it to the overload above: `getCoins` with 50 gives "Got 50
// Coins".
inline std::string fill(std::string_view text, int value)
{
    return fill(text, toText(value));
}

} // namespace kf::GameStringR
