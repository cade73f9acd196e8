#pragma once

#include "engine/audio/Audio.h"
#include "game/player/weapons/WeaponPart.h"

namespace kf {

/// Reloading, when the clip is empty or on request. A reload spends one whole spare clip, whatever was left in the old.
class Magazine : public WeaponPart {
public:
    using WeaponPart::WeaponPart;

    float reloadTime = 1.75f;
    float reloadAnimSpeed = 1.15f;
    AudioClip reloadSnd;

    void reloadIfEmpty();
    void reloadIfAsked();
    /// For a ladder or a sprint: a reload that is more than half done counts, and any other is undone.
    void interrupt();
    /// Ends a reload with nothing spent.
    void stop();

    Routine Reload();

private:
    bool mayReload() const;
    void showReload();
    void refill();

    float reloadStartTime = 0;
};

} // namespace kf
