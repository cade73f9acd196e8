#pragma once

#include "content/ui/pages/PageParts.h"
#include "game/core/campaign/GameMode.h"

/// The builders of the tabbed set. Each puts its component on `screens`, which is never hidden, and binds its buttons.
namespace kf::content::tabbed {

struct ModeLook {
    GameMode mode;
    const char* emblem;
    const char* title;
};
inline constexpr ModeLook competitive{GameMode::CompetitiveMode, "competive", "COMPETITIVE"};
inline constexpr ModeLook elite{GameMode::EliteMode, "elite", "ELITE"};
inline constexpr ModeLook zombie{GameMode::ZombieMode, "zombie 1", "ZOMBIE"};
inline constexpr ModeLook sniper{GameMode::SniperMode, "sniper", "SNIPER"};

void addWeaponPage(Object& screens, Object& frame);
void addEquipmentPage(Object& screens, Object& frame);
void addBundlePage(Object& screens, Object& frame);
void addAttributePage(Object& screens, Object& frame);

/// Returns the picker's root.
Object& addModePicker(Object& screens);
void addLoadout(Object& screens, Object& pages);
void addMapPicker(Object& screens, Object& pages);
void addLevelGrid(Object& screens, Object& pages);

void addSmallPanels(Object& screens);
void addBriefing(Object& screens);
void addUpgradeDialogs(Object& screens);
void addGunOffer(Object& screens);
/// `opener` is the button that the gift hides once it is taken, if the scene has one.
void addLuxuryGift(Object& screens, Ref<Object> opener);
void addNewPlayerGift(Object& screens, Ref<Object> opener);

} // namespace kf::content::tabbed
