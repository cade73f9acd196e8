/*
 * Names the tags of scene objects as constants, so that a misspelt tag fails to compile instead of
 * silently matching nothing. Each constant has the same spelling as its text, capitals included.
 */
#pragma once

#include <string_view>

namespace kf::Tags {

inline constexpr std::string_view Arms = "Arms";
inline constexpr std::string_view BombBreak = "BombBreak";
inline constexpr std::string_view EF = "EF";
// `kf` also has a class of this name; inside `kf::Tags` the bare name means the text.
inline constexpr std::string_view Egg = "Egg";
inline constexpr std::string_view FPSCamera = "FPSCamera";
inline constexpr std::string_view GamePlay = "GamePlay";
inline constexpr std::string_view Games = "Games";
inline constexpr std::string_view GangsterBody = "GangsterBody";
inline constexpr std::string_view GangsterHead = "GangsterHead";
inline constexpr std::string_view Gangsters = "Gangsters";
inline constexpr std::string_view GangstersDeath = "GangstersDeath";
inline constexpr std::string_view GenerateGangstersPoints = "GenerateGangstersPoints";
inline constexpr std::string_view GUI = "GUI";
// Shares its name with a class in `kf` as well, so code outside this namespace should write
// `Tags::Hostage`.
inline constexpr std::string_view Hostage = "Hostage";
// `MapManagerR::ClearAllMaps` destroys by this tag, so whatever carries it goes with the map.
inline constexpr std::string_view MAP = "MAP";
inline constexpr std::string_view Medical = "Medical";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view PlayerObj = "PlayerObj";
inline constexpr std::string_view PlayerPosition = "PlayerPosition";
inline constexpr std::string_view Sight = "Sight";
inline constexpr std::string_view TowardTo = "TowardTo";
inline constexpr std::string_view Usable = "Usable";
inline constexpr std::string_view Zombie = "Zombie";
inline constexpr std::string_view ZombieDeath = "ZombieDeath";

// What the ground is made of.
inline constexpr std::string_view Dirt = "Dirt";
inline constexpr std::string_view Metal = "Metal";
inline constexpr std::string_view Water = "Water";
inline constexpr std::string_view Wood = "Wood";

} // namespace kf::Tags
