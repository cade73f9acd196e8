#pragma once

#include "engine/scene/Component.h"

namespace kf {

class ClipPlayer;

/// On a gun model of the older controller: plays the model's clips as messages arrive, and reports the end of an
/// action upwards with "setShoot".
class WeaponAnimR : public Component {
public:
    WeaponAnimR();

protected:
    /// Seconds between shots, which drawing the gun writes into its record.
    virtual float shootingInterval() const;
    float shotClipLength() const;

private:
    void onCreate() override;
    void onFrame() override;

    void draw();
    void reload();
    void shoot1();
    void shootFast();
    /// The bolt-action rifle's reload: a round goes in; the bolt closes.
    void m3Insert();
    void m3draw();
    void PullinBomb();
    void throwBomb();
    void DeployBomb() { playAndReport("deploy"); }

    void playAndReport(std::string_view clip);
    /// Plays the clip at its own pace, whatever speed it was left at.
    void playAtSpeedOne(std::string_view clip);

    Ref<ClipPlayer> clips;
    /// No report is owed.
    bool bShoot = true;
};

/// Takes the time between shots from the model's name.
class SniperAnim : public WeaponAnimR {
    float shootingInterval() const override;
};

} // namespace kf
