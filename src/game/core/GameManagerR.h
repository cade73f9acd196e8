#pragma once

namespace kf {

/// Sets a match up, and keeps its outcome and the counts of matches played.
class GameManagerR {
public:
    /// Coins earned in the running match.
    static inline int rewardCoins = 0;

    bool bGameOver = false;
    bool bWin = false;
    /// False only in the very first run.
    bool bStartedGame = false;
    /// Matches ended or left; the first few are easy.
    int ydcount = 0;

    GameManagerR();

    void StartGame();
    /// Remove enemies, bodies and medical kits; effects and decoys; map objects.
    void ClearAll();
    void ClearEffect();
    void ClearMap();
    /// Puts the player on the spot of this match.
    void SetPlayerPosition();

    void SetbGameOver(bool over) { bGameOver = over; }
    void SetbWin(bool win) { bWin = win; }
    /// Matches that reached the game-over screen.
    int PlayCount() const { return playCount; }
    void setPlayCount(int count);
    void AddYDCount();

private:
    int playCount = 0;
};

} // namespace kf
