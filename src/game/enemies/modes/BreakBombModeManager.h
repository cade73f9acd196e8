#pragma once

#include "game/enemies/modes/GunmanModeManager.h"

namespace kf {

/// The bomb mode: kill every gunman within the time limit. A match places no bombs, so they take no part in the win.
class BreakBombModeManager : public GunmanModeManager, public GunmanCounters<BreakBombModeManager> {
public:
    static inline Ref<BreakBombModeManager> breakBombModeManager;
    static inline int curSelectLevel = 1;
    static inline int needBreakBombCount = 0;
    static inline int hasBreakedBombCount = 0;
    static inline float timeLimit = 0;
    /// A bomb is being defused.
    static inline bool breakingBomb = false;

    Template bombPref;
    std::vector<Ref<Object>> bombsList;

    BreakBombModeManager() : GunmanModeManager(counters(), ai, gangstersCount) { }

    void CreateQGangsters();
    void CreateBombs();
    static float Distance2Pos(Vec3 a, Vec3 b) { return horizontalDistance(a, b); }

private:
    void onCreate() override { breakBombModeManager = this; }
};

} // namespace kf
