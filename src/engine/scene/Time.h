#pragma once

/// All in seconds. Game time runs across scenes, at the time scale; real time ignores the scale.
namespace kf::Time {

inline constexpr float physicsStep = 0.02f;

float now();
float sinceSceneLoad();
/// Game time since the last frame; inside a physics step, the step's length.
float delta();
float real();
float realDelta();

float scale();
void setScale(float scale);

} // namespace kf::Time
