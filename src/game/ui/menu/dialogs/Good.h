#pragma once

#include "game/core/catalog/GUNS.h"

namespace kf {

/// What the reward dialog can show. The weapons share their values with `GUNS`.
enum class Good {
    M16,
    AWP,
    AK47,
    SL8G,
    AS50,
    M400,
    WA2000,
    deagle,
    P90,
    M249,
    MG3,
    Gatling,
    BOMB,
    Coin,
    Medical,
    Coin1,
    Coin2,
    Coin3,
    Coin4,
    StartGift
};

constexpr std::string_view nameOf(Good good)
{
    constexpr std::string_view others[] = {"Coin", "Medical", "Coin1", "Coin2", "Coin3", "Coin4", "StartGift"};
    return good < Good::Coin ? nameOf(GUNS(good)) : others[int(good) - int(Good::Coin)];
}

} // namespace kf
