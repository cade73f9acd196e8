#pragma once

#include "engine/audio/Audio.h"

namespace kf {

class MeshRenderer;

/// Hides its object, which shows up `delayTime` seconds after it was placed.
class Delay : public Component {
public:
    float delayTime = 1;

private:
    void onStart() override;
    void DelayFunc() { show(true); }
    void show(bool shown);
};

/// Removes its object once the effect has had `duration` seconds to play.
class DestroyEffect : public Component {
public:
    float duration = 0;

private:
    void onStart() override;
    void onFrame() override;

    float startTime = 0;
};

/// Plays an explosion's sound at once, and removes its object after `timeOut` seconds.
class TimedObjectDestructor : public Component {
public:
    float timeOut = 1;
    /// The children survive it.
    bool detachChildren = false;
    AudioClip bombClip;

    void Main() { }

private:
    void onCreate() override;
    void DestroyNow();
};

/// Removes its object after `destroyDelay` seconds, unless it is deactivated first.
class DelayedDestroyController : public Component {
public:
    float destroyDelay = 2.5f;

private:
    void onStart() override { start(destroyLater()); }
    Routine destroyLater();
};

/// Fades a bullet mark out, and removes it with its parent when the surface that it lies on is gone.
class FadeOutDecals : public Component {
public:
    int markDuration = 10;
    Ref<MeshRenderer> hitMesh;

private:
    void onStart() override;
    void onFrame() override;

    float startTime = 0;
};

} // namespace kf
