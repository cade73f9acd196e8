#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/enemies/modes/Census.h"

namespace kf {

/// The counters of one mode, as the code that all modes share sees them.
struct WaveTally {
    int& curWave;
    int& killedCount;
    int& headshots;
    float& playTime;
};

/// Gives a mode counters of its own. They outlive the match, so that the result screen can read them.
template <class Mode>
struct WaveCounters {
    static inline int curWave = 0;
    static inline int killedCount = 0;
    static inline int headshots = 0;
    /// Game time at which the match began.
    static inline float playTime = 0;

protected:
    static WaveTally counters() { return {curWave, killedCount, headshots, playTime}; }
};

/// The cycle of every mode but the sniper's: a wave, a census after each death, and after a wave's last death a short
/// pause and the next wave, or the win.
class WaveManager : public Component {
public:
    /// An enemy has died and is already in its last state: counts it and takes the census.
    void reportKill(bool head);

protected:
    explicit WaveManager(WaveTally tally) : tally(tally) { }

    void beginMatch();
    /// Clears the field and shows the new wave's number.
    void beginWave();
    int enemiesLeft() const { return enemyTotal() - tally.killedCount; }
    /// Nobody of the wave is alive any more.
    void nextWaveOrWin();
    void logProgress(const Census& census) const;

private:
    virtual int enemyTotal() const = 0;
    virtual void makeWave() = 0;
    virtual void takeCensus() = 0;

    WaveTally tally;
};

} // namespace kf
