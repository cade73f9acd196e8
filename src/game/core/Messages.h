#pragma once

#include "engine/scene/Message.h"

#include <string>

/// Every message that the game's objects send each other.
namespace kf::Messages {

/// A hit on an enemy; true for a head shot.
inline constexpr Message<bool> ApplyHit{"ApplyDamage"};
/// A hit on the player, before the defense factor.
inline constexpr Message<float> ApplyDamage{"ApplyDamage"};
inline constexpr Message<float> HealPlayer{"HealPlayer"};
inline constexpr Message<> PickUpItem{"PickUpItem"};
inline constexpr Message<> ActivateObject{"ActivateObject"};
inline constexpr Message<> Breaked{"Breaked"};
inline constexpr Message<> Rescued{"Rescued"};

// Between an enemy and its animation and sound components.
inline constexpr Message<std::string_view> playAnimByName{"playAnimByName"};
inline constexpr Message<> ReloadComplete{"ReloadComplete"};
inline constexpr Message<> HitedComplete{"HitedComplete"};
inline constexpr Message<> AK47ShootSound{"AK47ShootSound"};
inline constexpr Message<> AK47ClipSound{"AK47ClipSound"};
inline constexpr Message<> GunShootSound{"GunShootSound"};
inline constexpr Message<> GunClipSound{"GunClipSound"};
inline constexpr Message<> M4a1ShootSound{"M4a1ShootSound"};
inline constexpr Message<> M4a1ClipSound{"M4a1ClipSound"};
inline constexpr Message<> JujiShootSound{"JujiShootSound"};
inline constexpr Message<> JujiClipSound{"JujiClipSound"};
inline constexpr Message<> KnifeShoot{"KnifeShoot"};
inline constexpr Message<> PlayerdDie{"PlayerdDie"};

// Between the older controller and its gun models.
inline constexpr Message<bool> setShoot{"setShoot"};
inline constexpr Message<> draw{"draw"};
inline constexpr Message<> reload{"reload"};
inline constexpr Message<> idle{"idle"};
inline constexpr Message<> shoot1{"shoot1"};
inline constexpr Message<> shoot1Loop{"shoot1Loop"};
inline constexpr Message<> shootFast{"shootFast"};
inline constexpr Message<> shootEmpty{"shootEmpty"};
inline constexpr Message<> ShootSound{"ShootSound"};
inline constexpr Message<> ShootEmptySound{"ShootEmptySound"};
inline constexpr Message<> ClipSound{"ClipSound"};
inline constexpr Message<> ClipInSound{"ClipInSound"};
inline constexpr Message<> ClipInSound2{"ClipInSound2"};
inline constexpr Message<> ClipInSound3{"ClipInSound3"};
inline constexpr Message<> ClipInSound4{"ClipInSound4"};
inline constexpr Message<> BoltpullSound{"BoltpullSound"};
inline constexpr Message<> JujiBoltpullSound{"JujiBoltpullSound"};
inline constexpr Message<> JujiBoltpull2Sound{"JujiBoltpull2Sound"};
inline constexpr Message<> InsertshellSound{"InsertshellSound"};
inline constexpr Message<> SpinUpDown{"SpinUpDown"};
inline constexpr Message<> SpinDownOver{"SpinDownOver"};
inline constexpr Message<> SpinUpOver{"SpinUpOver"};

/// To whichever screen of the menu scene shows the coins.
inline constexpr Message<> RefreshCoins{"RefreshCoins"};

// From the phone's side.
inline constexpr Message<std::string> AddCoins{"AddCoins"};
inline constexpr Message<std::string> PayItemByAds{"PayItemByAds"};
inline constexpr Message<std::string> ReceiveFromAndroid{"ReceiveFromAndroid"};

} // namespace kf::Messages
