/*
 * Derives the next defense level, its price and the protection text from the player's profile.
 * Paying and raising are separate steps, so a level can be raised without a payment.
 */
#include "game/ui/menu/dialogs/DefenseLevel.h"

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "game/core/PlayerR.h"
#include "game/core/campaign/Numerical.h"
#include "game/core/text/StringKw.h"
#include "game/ui/menu/dialogs/Shop.h"

#include <fmt/core.h>

namespace kf::DefenseLevel {

int next()
{
    return profile().deflevel() + 1;
}

int nextPrice()
{
    return NumericalZombieModeManager::needCoinsUpgrade(next());
}

bool pay()
{
    // If the coins do not suffice, the shop has already opened the no-coins dialog.
    return Shop::Buy(1, nextPrice(), false) > 0;
}

void raise()
{
    profile().setDefLevel(next());
}

std::string avoidText()
{
    // A defense power of 0.85 is shown as 15.00.
    return fmt::format(StringKw::AvoidAd, fmt::format("{:.2f}", (1 - profile().defensePower()) * 100));
}

Object& celebrateAt(Object& place)
{
    return Templates::at("Effects/Emitted_PF_05").instantiate(place);
}

} // namespace kf::DefenseLevel
