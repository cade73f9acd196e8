#pragma once

#include "engine/animation/ClipPlayer.h"

namespace kf {

namespace Clips {

inline constexpr float fadeTime = 0.35f;

/// Fades `clip` in from its beginning.
inline void replay(ClipPlayer& player, std::string_view clip, float speed = 1, float fade = fadeTime)
{
    player.state(clip).speed = speed;
    player.rewind(clip);
    player.crossFade(clip, fade);
}

/// Moves `clip` to its end, where it stops at the next animation step. A clip that the player lacks is passed over.
inline void skipToEnd(ClipPlayer& player, std::string_view clip)
{
    if (!player.has(clip))
        return;
    ClipState& state = player.state(clip);
    state.time = state.length;
}

// Of a gun's model.
inline constexpr std::string_view Fire = "Fire";
inline constexpr std::string_view Reload = "Reload";
inline constexpr std::string_view Ready = "Ready";
inline constexpr std::string_view MeleeSwingLeft = "MeleeSwingLeft";
inline constexpr std::string_view MeleeSwingRight = "MeleeSwingRight";

// Of a weapon's own object: from the firing pose to the pose in which it is carried at a run.
inline constexpr std::string_view RifleSprinting = "RifleSprinting";
inline constexpr std::string_view PistolSprinting = "PistolSprinting";

// Of the camera.
inline constexpr std::string_view CameraLand = "CameraLand";
inline constexpr std::string_view CameraSwitch = "CameraSwitch";
inline constexpr std::string_view CameraReloadMP5 = "CameraReloadMP5";
inline constexpr std::string_view CameraReloadAK47 = "CameraReloadAK47";
inline constexpr std::string_view CameraReloadPistol = "CameraReloadPistol";
/// Of a reload that inserts its rounds one by one. No gun here reloads so, and the camera has no such clip.
inline constexpr std::string_view CameraReloadSingle = "CameraReloadSingle";
inline constexpr std::string_view CameraMeleeSwingLeft = "CameraMeleeSwingLeft";
inline constexpr std::string_view CameraMeleeSwingRight = "CameraMeleeSwingRight";

} // namespace Clips

} // namespace kf
