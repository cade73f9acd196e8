#pragma once

#include "game/enemies/modes/GunmanModeManager.h"

namespace kf {

/// The competitive mode: no time limit, and as many gunmen as the player chose.
class GangsterQModeManager : public GunmanModeManager, public GunmanCounters<GangsterQModeManager> {
public:
    static inline Ref<GangsterQModeManager> gangsterQModeManager;
    /// The number of enemies chosen in the menu.
    static inline int eCount = 2;

    GangsterQModeManager() : GunmanModeManager(counters(), ai, gangstersCount) { }

    void CreateQGangsters();
    /// The knife mode starts this manager too, and gets no enemies from it.
    void MakeGangsters(Vec3 position) override;

private:
    void onCreate() override { gangsterQModeManager = this; }
    void onAllKilled() override;
};

} // namespace kf
