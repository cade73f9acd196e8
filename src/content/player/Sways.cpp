/*
 * Builds the clips that sway the view and those that turn a weapon aside. A camera clip does not
 * rotate anything itself: its three tracks write the pitch, yaw and roll amounts of `CameraKick`.
 * A weapon clip sets the weapon's local rotation directly.
 */
#include "content/player/Sways.h"

#include "game/player/Clips.h"
#include "game/player/camera/CameraKick.h"

namespace kf::content {

namespace {

/// Pitch, yaw and roll at evenly spaced moments between a still beginning and a still end. The view settles at about
/// 19 degrees for each 1.
struct Sway {
    // The still ends are not listed in `rates`; `curveOf` adds them.
    std::string_view clip;
    float length;
    std::vector<Vec3> rates;
};

// clang-format off
const Sway sways[] = {
    {Clips::CameraLand,            0.4f, {{0.3f, 0, 0.06f}, {-0.08f, 0, -0.04f}, {-0.04f, 0, 0}}},
    {Clips::CameraSwitch,          0.7f, {{0.06f, 0, -0.05f}, {-0.04f, 0, 0.05f}}},
    {Clips::CameraReloadMP5,       1.9f, {{0.03f, 0, 0.05f}, {0.05f, -0.02f, 0.02f}, {-0.04f, 0, -0.05f}, {0.01f, 0.01f, 0.03f}}},
    {Clips::CameraReloadAK47,      2.1f, {{0.04f, 0, -0.05f}, {0.06f, 0.02f, 0.04f}, {-0.05f, 0, -0.06f}, {0.03f, -0.02f, 0.04f}}},
    {Clips::CameraReloadPistol,    1.5f, {{0.02f, 0, -0.04f}, {-0.04f, 0.01f, 0.03f}, {0.02f, 0, 0}}},
    {Clips::CameraMeleeSwingLeft,  0.5f, {{-0.05f, 0.15f, -0.1f}, {0.1f, -0.3f, 0.2f}}},
    {Clips::CameraMeleeSwingRight, 0.5f, {{-0.05f, -0.15f, 0.1f}, {0.1f, 0.3f, -0.2f}}},
};
// clang-format on

Curve curveOf(const Sway& sway, int axis)
{
    // N rates divide the length into N + 1 equal parts. The switch clip, 0.7 long with two rates,
    // gets keys at 0, 0.233, 0.467 and 0.7.
    const float spacing = sway.length / float(sway.rates.size() + 1);
    Curve curve{{{0, 0}}};
    for (const Vec3& rate : sway.rates)
        curve.keys.emplace_back(spacing * float(curve.keys.size()), rate[axis]);
    // Uses the length itself, so the last key falls exactly on the clip's end.
    curve.keys.emplace_back(sway.length, 0);
    return curve;
}

void addTurnClip(ClipPlayer& clips, std::string_view name, Vec3 angles)
{
    constexpr float length = 0.45f;
    // Eases the turn at both ends: a share of 0.25 gives 0.156 of the angles, 0.5 gives half and 1
    // gives all of them.
    const auto turn = [&weapon = clips.object(), angles](float share) {
        weapon.setLocalEuler(angles * share * share * (3 - 2 * share));
    };
    clips.addClip(std::string(name), length, {{Curve{{{0, 0}, {length, 1}}}, turn}});
}

} // namespace

void addCameraClips(Object& camera)
{
    CameraKick& kick = *camera.get<CameraKick>();
    auto& clips = camera.add<ClipPlayer>();
    for (const Sway& sway : sways) {
        // The inner capture refers to the field of `CameraKick`, not to the parameter, so the
        // tracks stay usable after this lambda returns, as long as that component lives.
        const auto track = [&](int axis, float& rate) {
            return ClipPlayer::ValueTrack{curveOf(sway, axis), [&rate](float value) { rate = value; }};
        };
        clips.addClip(std::string(sway.clip), sway.length,
                      {track(0, kick.CameraPitchAmt), track(1, kick.CameraYawAmt), track(2, kick.CameraRollAmt)});
    }
}

void addSprintClips(Object& weapon)
{
    auto& clips = weapon.add<ClipPlayer>();
    addTurnClip(clips, Clips::RifleSprinting, {5, -22, 12});
    addTurnClip(clips, Clips::PistolSprinting, {8, -6, 0});
}

} // namespace kf::content
