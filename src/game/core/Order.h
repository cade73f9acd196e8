#pragma once

/// The components that must be called before or after others; the rest have order 0. Lower goes first.
namespace kf::Order {

inline constexpr int KeepAlive = -110;
inline constexpr int GameR = -100;
inline constexpr int AdjustGui = -95;
/// Every screen's start refers to the ads, the music and the sound banks.
inline constexpr int Services = -90;
/// The match set-up starts the spawner and shows the display, so what they use has to be ready before it.
inline constexpr int SharedDialogs = -60;
inline constexpr int MatchScreens = -50;
/// Before the match set-up, so that the gloves' spread holds.
inline constexpr int ArmR = -40;
inline constexpr int GamePlayR = -30;
/// The stick is placed before it reads its finger, and the view turns before a shot leaves along it.
inline constexpr int MoveR = -26;
inline constexpr int Look = -25;
inline constexpr int PlayerWeapons = -20;
/// The walker reads the display's requests before the player body clears them.
inline constexpr int FPSRigidBodyWalker = -10;
inline constexpr int GangsterAnimS = -10;
inline constexpr int Store = -10;
/// Opens the other screens of the menu scene when it starts.
inline constexpr int Menu = 10;
/// The tabbed frame opens under its bar, and the gift over both.
inline constexpr int CommonUI = 10;
inline constexpr int AESWComm = 11;
inline constexpr int GiftUI = 12;
/// After the enemies have turned.
inline constexpr int Strafe = 11;

} // namespace kf::Order
