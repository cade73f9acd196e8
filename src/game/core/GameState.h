/*
 * Gives the states of the game as one flat scoped enum, so a variable of it names a single screen
 * or dialog at a time. The values run from 0 in the order written, so a state put in between
 * renumbers those after it.
 */
#pragma once

#include <string_view>

namespace kf {

/// The screen or dialog on top. Play goes on only in `GAMEPLAY`.
enum class GameState {
    GAMEPLAY,
    MAP,
    WEAPON,
    EQUIP,
    SHOP2,
    Attribute,
    QGAMEOVER,
    RECOMMANDEQUIPED,
    SETTING,
    LEVEL,
    MODE,
    QAICOUNTSETTING,
    PAUSE,
    PROGRESS,
    UPGRADEDEFENSE,
    SHOPCOINS,
    LEVELSELECT,
    UPGRADETJ,
    WPTJ,
    GIFT,
    KEFU,
    EXCHANGE,
    NEWPGIFT,
    MENU,
    LEVELINFO,
    EXIT,
    RATE,
    SHOP,
    PRE,
    GOLDEN,
    SET,
    COST,
    NATURE,
    LEVELINFOR,
    WEAPONINFOR,
    GAME,
    GAMEPAUSE,
    BALANCE,
    UPDATE,
    CODE,
    RANK,
    DEFENSE,
    LOADING,
    CONTINUE,
    FREEMORG,
    MAPDLG,
    GRENADESHOP,
    MEDICALSHOP,
    IAPSHOP,
    NOCOINS,
    GETMSG,
    WPRECOMMEND,
    DEFENSEDLG,
    GUIDEPLAY,
    GUIDEMENU,
    STARTGIFT,
    RECOMMANDUI,
    OVERRESULT,
    LOADINGTOPLAY,
    NONE
};

// Returns a view, so the caller owns no text.
std::string_view nameOf(GameState state);

} // namespace kf
