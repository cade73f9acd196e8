#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace kf {

/// The sniper mode: level L sends L + 1 gangsters, in waves, into the area of the player's spot, against the clock.
class GangsterManagerS : public Component {
public:
    static inline Ref<GangsterManagerS> gangsterManagerScript;
    /// -1 until a level is chosen.
    static inline int curSelectLevel = -1;
    static inline int gCountOneLevel_DefaultMode = 0;
    static inline int gCountKilled_DefaultMode = 0;
    /// The size of the last wave, even if that was in an earlier match.
    static inline int gCountOneWave_DefaultMode = 0;
    static inline int headshots = 0;
    /// Game time at which the time limit began.
    static inline float playTime = 0;
    static inline float timeLimit = 0;

    Template gangster;
    Template medical;
    int curWave = 0;

    void makeGangsters();
    /// Announces the next wave, which arrives a little later.
    void makeGangstersWaveDefaultMode();
    void makeGangstersWaveDelay();
    void clearDieGangsters();
    /// Now and then, places a medical kit for a wounded player.
    void MakeMedical();
    /// A gangster has died: counts him, and after the last of a wave goes on to the next wave or the win.
    void reportKill(bool head);

private:
    void onCreate() override { gangsterManagerScript = this; }
    void onFrame() override { MakeMedical(); }

    void placeMedical() const;

    float makeMedicalTime = 0;
    bool bMakeMedical = false;
};

} // namespace kf
