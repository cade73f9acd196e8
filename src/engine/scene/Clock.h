#pragma once

/// The engine's side of `Time`.
namespace kf::Clock {

/// Begins a frame. Game time takes at most a tenth of a second of it.
void advance(float realSeconds);
void advanceRealTime(float realSeconds);
/// Begins a physics step if one is due; the first refusal ends the frame's steps.
bool takeStep();
/// How far game time has moved on from the last step, as a share of a step.
float stepFraction();
void markSceneLoad();
/// Every clock at 0 and the time scale at 1, as in a new process.
void reset();

long frame();
double gameSeconds();
double realSeconds();

} // namespace kf::Clock
