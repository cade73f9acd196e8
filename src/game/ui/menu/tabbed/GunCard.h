#pragma once

#include "game/core/catalog/GUNS.h"
#include "game/ui/menu/common/GunPicture.h"

namespace kf {

class Label;

/// A gun that a dialog puts forward, with its price.
struct GunCard {
    Ref<Label> gunName, price;
    GunPicture gunSprite;

    void show(GUNS gun) const;
};

} // namespace kf
