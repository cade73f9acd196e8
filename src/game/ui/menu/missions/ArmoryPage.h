#pragma once

#include "engine/scene/Object.h"
#include "game/core/catalog/GUNS.h"
#include "game/ui/menu/common/GunPicture.h"
#include "game/ui/menu/missions/MissionsClick.h"

#include <array>

namespace kf {

class Label;

/// The store's page for buying and equipping guns.
class ArmoryPage {
public:
    /// Each has the label "Name", the tag "Price" with its label "Price", and "lock", which marks the gun on show.
    std::array<Ref<Object>, gunCount> wpList;
    GunPicture weapon;
    Ref<Label> wpName, power, frate, clips, price, clipPrice;
    Ref<Object> buyBtn, buyClipBtn, equipBtn, equip;

    GUNS curWp = GUNS::M16;

    void show();
    Click respond(std::string_view name);

private:
    void showList();
};

} // namespace kf
