#include "game/ui/menu/dialogs/GunNumbers.h"

#include "engine/platform/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/core/catalog/WeaponR.h"

#include <cmath>

namespace kf {

namespace {

/// The figures at which the bars are full.
constexpr float bestForce = 75, bestShotInterval = 0.05f, bestReload = 1.5f, bestCapacity = 200, mostClips = 30;

} // namespace

void GunNumbers::Row::show(std::string text, float share) const
{
    value->text = std::move(text);
    bar->setValue(share);
}

void GunNumbers::show(const WeaponR& gun, std::string_view reloadUnit) const
{
    if (gun.bSniper)
        force.show("Max", 1);
    else
        force.show(toText(gun.attackPower()), gun.attackPower() / bestForce);
    reload.show(toText(gun.RELOAD).append(reloadUnit), bestReload / gun.RELOAD);
    // The roots keep the slowest and the smallest from showing an empty bar.
    frate.show(toText(gun.FRATES), std::sqrt(bestShotInterval / gun.FRATES));
    capacity.show(toText(gun.bulletsPerClip), std::sqrt(float(gun.bulletsPerClip) / bestCapacity));
    if (clips.value)
        clips.show(toText(gun.clips), float(gun.clips) / mostClips);
}

} // namespace kf
