#pragma once

#include "game/enemies/modes/SquadManager.h"

namespace kf {

template <class Mode>
struct GunmanCounters : WaveCounters<Mode> {
    /// The gunmen's skill; also raises the quotas.
    static inline int ai = 1;
    /// Gunmen of the whole match.
    static inline int gangstersCount = 2;
};

/// Waves of two to five gunmen until the match's total is killed: the competitive, hostage and bomb modes.
class GunmanModeManager : public SquadManager {
public:
    /// The current wave.
    Enemies gangstersList;
    int gCountOneWave = 0;

    /// One wave.
    void CreateQG();
    /// The census: the next wave or the win if nobody is alive, and the role pass.
    void CheckQGangsters();
    /// All gunmen of the match are dead.
    bool CheckQGangsters2() const;
    virtual void CheckAI(const Census& census);
    virtual void MakeGangsters(Vec3 position);

protected:
    GunmanModeManager(WaveTally tally, const int& ai, const int& total) : SquadManager(tally), skill(ai), total(total)
    {
    }

private:
    /// The match's last gunman is dead.
    virtual void onAllKilled() { nextWaveOrWin(); }

    int enemyTotal() const override { return total; }
    void makeWave() override { CreateQG(); }
    void takeCensus() override { CheckQGangsters(); }

    const int& skill;
    const int& total;
};

} // namespace kf
