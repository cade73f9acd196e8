/*
 * Turns a game state into its name by using the state's number as an index into a fixed table. The
 * table and the enum must therefore keep the same order, and a state added to one needs an entry
 * at the same place in the other.
 */
#include "game/core/GameState.h"

#include <iterator>

namespace kf {

// The result views a string literal, so it stays valid for the whole run and the caller need not
// copy it. The names are spelled as they stand in the table, mixed case included, so a comparison
// with "Attribute" must match its case.
std::string_view nameOf(GameState state)
{
    // Position is all that links a name to its state: value 0 gives "GAMEPLAY", 23 gives "MENU"
    // and 59, the last, gives "NONE". Being static and constexpr, the table is built once at
    // compile time and not on each call.
    static constexpr std::string_view names[] = {"GAMEPLAY",
                                                 "MAP",
                                                 "WEAPON",
                                                 "EQUIP",
                                                 "SHOP2",
                                                 "Attribute",
                                                 "QGAMEOVER",
                                                 "RECOMMANDEQUIPED",
                                                 "SETTING",
                                                 "LEVEL",
                                                 "MODE",
                                                 "QAICOUNTSETTING",
                                                 "PAUSE",
                                                 "PROGRESS",
                                                 "UPGRADEDEFENSE",
                                                 "SHOPCOINS",
                                                 "LEVELSELECT",
                                                 "UPGRADETJ",
                                                 "WPTJ",
                                                 "GIFT",
                                                 "KEFU",
                                                 "EXCHANGE",
                                                 "NEWPGIFT",
                                                 "MENU",
                                                 "LEVELINFO",
                                                 "EXIT",
                                                 "RATE",
                                                 "SHOP",
                                                 "PRE",
                                                 "GOLDEN",
                                                 "SET",
                                                 "COST",
                                                 "NATURE",
                                                 "LEVELINFOR",
                                                 "WEAPONINFOR",
                                                 "GAME",
                                                 "GAMEPAUSE",
                                                 "BALANCE",
                                                 "UPDATE",
                                                 "CODE",
                                                 "RANK",
                                                 "DEFENSE",
                                                 "LOADING",
                                                 "CONTINUE",
                                                 "FREEMORG",
                                                 "MAPDLG",
                                                 "GRENADESHOP",
                                                 "MEDICALSHOP",
                                                 "IAPSHOP",
                                                 "NOCOINS",
                                                 "GETMSG",
                                                 "WPRECOMMEND",
                                                 "DEFENSEDLG",
                                                 "GUIDEPLAY",
                                                 "GUIDEMENU",
                                                 "STARTGIFT",
                                                 "RECOMMANDUI",
                                                 "OVERRESULT",
                                                 "LOADINGTOPLAY",
                                                 "NONE"};
    // NONE has to stay the last state, as the expected length is taken from it: 59 + 1 = 60 names.
    // A state added before it without a name stops the build. Two names in swapped places still
    // pass, because only the count is compared, so the order has to be checked by hand.
    static_assert(std::size(names) == int(GameState::NONE) + 1);
    // The index is not checked at run time, so the state must be one of the declared values; a
    // number cast to GameState from elsewhere has to be between 0 and NONE.
    return names[int(state)];
}

} // namespace kf
