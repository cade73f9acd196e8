#pragma once

namespace kf {

/// The filters of the weapons page.
enum class QWPType { ALLWP, HeavyMachineGun, RIFLEWP, SHOTGUN, SNIPERWP, HANDGUN, MAINGUN, SUBGUN };

} // namespace kf
