/*
 * Loads and saves a prop's count and wear under keys ending in `spriteName`, which must be set
 * first.
 */
#include "game/core/catalog/PropR.h"

#include "engine/storage/Prefs.h"
#include "game/core/Saturated.h"
#include "game/core/catalog/Catalog.h"

#include <algorithm>

namespace kf {

void PropR::initProp()
{
    damage = Prefs::getInt("P.damage" + spriteName);
    count = Prefs::getInt("P.count" + spriteName);
}

void PropR::setCount(int value, bool binit)
{
    // A negative count is stored as 0, even as a starting value.
    Catalog::store(count, "P.count" + spriteName, std::max(value, 0), binit);
}

void PropR::setDamage(int value, bool binit)
{
    Catalog::store(damage, "P.damage" + spriteName, value, binit);
}

void PropR::add(int n)
{
    Catalog::store(count, "P.count" + spriteName, saturatedSum(count, n), false);
}

} // namespace kf
