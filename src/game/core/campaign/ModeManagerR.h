#pragma once

#include "game/core/Masked.h"
#include "game/core/campaign/GameMode.h"

namespace kf {

/// The mode to play and the campaigns' progress. A `mapIndex` here counts from 0.
class ModeManagerR {
public:
    GameMode curMode = GameMode::SniperMode;
    /// The highest open zombie level. Assigning changes it in memory only.
    Masked<int> zombieModeLevel;

    ModeManagerR();

    GameMode getCurMode() const { return curMode; }
    void setCurMode(GameMode mode) { curMode = mode; }
    void SetZombieModeLevel(int level);

    /// The highest open level. What is set reaches the disk with the next save.
    int getSniperModeLevel(int mapIndex) const;
    int getBombBreakModeLevel(int mapIndex) const;
    int getHostageRescueModeLevel(int mapIndex) const;
    void setSniperModeLevel(int mapIndex, int level);
    void setBombBreakModeLevel(int mapIndex, int level);
    void setHostageRescueModeLevel(int mapIndex, int level);

    /// Only the bomb and hostage modes keep stars.
    int getStars(GameMode mode, int mapIndex, int level) const;
    void setStars(GameMode mode, int mapIndex, int level, int stars);

    /// If no sniper level was chosen, chooses the current map's highest open one.
    void ensureSniperLevel();
    /// Starts the spawner of the current mode.
    void CreateModeRoles();
};

} // namespace kf
