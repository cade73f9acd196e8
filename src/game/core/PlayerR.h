#pragma once

#include "engine/scene/Ref.h"
#include "game/core/Masked.h"
#include "game/core/catalog/GUNS.h"

#include <string_view>

namespace kf {

class Object;
class PlayerRManager;

/// The player's profile. Every setter of a lasting value saves it at once. Reach it through `profile()`.
class PlayerR {
public:
    static constexpr float fullBlood = 100;

    /// Assigning changes the count in memory only.
    Masked<int> coins;
    /// The missions set's defense value, which has no effect in a match.
    Masked<float> defense;
    GUNS curSelectedGun = GUNS::deagle;
    GUNS curSelectedMainGun = GUNS::deagle;
    GUNS curSelectedSubGun = GUNS::M16;
    /// The tabbed set's defense level and the filled share of its upgrade bar. It shares its key with `deflevel`.
    int level = 0;
    float levelUpgrade = 0;
    int killCount = 0;
    int rateCount = 0;
    bool bGift1 = false, bGift2 = false, bGift3 = false;

    /// Competitive (of the map last asked for), elite, sniper and knife statistics. `EKills` is the best of one match.
    int CWin = 0, CLost = 0, CKills = 0, CHeadShots = 0;
    int EWin = 0, ELost = 0, EKills = 0, EHeadShots = 0;
    int SWin = 0, SLost = 0, SKills = 0, SHeadShots = 0;
    int KWin = 0, KLost = 0, KKills = 0, KHeadShots = 0;

    /// Of the running match.
    float blood = fullBlood;
    int shootCount = 0;
    int shoothited = 0;

    /// Set by the older controller alone; none stands for one that is in no scene and never scoped.
    Ref<PlayerRManager> playerManager;
    Ref<Object> playerController;
    float moveSpeed = 0;

    /// Loads the profile. Needs the weapon catalog.
    void initPlayer();

    int getCoins() const { return coins; }
    void setCoins(int n);
    /// The total saturates.
    void addCoins(int n);

    GUNS getCurSelectedGun() const { return curSelectedGun; }
    GUNS getCurSelectedMainGun() const { return curSelectedMainGun; }
    GUNS getCurSelectedSubGun() const { return curSelectedSubGun; }
    void setCurSelectedGun(GUNS gun);
    void setCurSelectedMainGun(GUNS gun);
    void setCurSelectedSubGun(GUNS gun);

    float getDefense() const { return defense; }
    void setDefense(float d);
    /// The store set's defense level, and the share of an enemy's damage that it lets through.
    int deflevel() const { return storeDefenseLevel; }
    /// In memory only; `setDefLevel` saves.
    void deflevel(int level) { storeDefenseLevel = level; }
    float defensePower() const { return 1 / (1 + 0.02f * float(deflevel())); }
    void setDefLevel(int l);
    void setLevel(int l) { save(level, "P.level", l); }
    void setLevelUpgrade(float f);

    float getBlood() const { return blood; }
    void setBlood(float value) { blood = value; }
    void AddBlood(float a) { blood += a; }
    float ReduceBlood(float r) { return blood -= r; }
    void SetPlayerManager(Ref<PlayerRManager> manager) { playerManager = manager; }

    /// Each books one finished match; the competitive one on the current map.
    void setCTJ(bool win, int kills, int headShots);
    void setSTJ(bool win, int kills, int headShots);
    void setKTJ(bool win, int kills, int headShots);
    void setETJ(bool win, int kills, int headShots);
    /// Loads the competitive statistics of the map with that number.
    void getCTJ(int mapIndex);
    void addKillCount(int k);
    void AddRateCount() { save(rateCount, "P.RateCount", rateCount + 1); }
    void setGift1(bool taken) { save(bGift1, "P.Gift1", taken); }
    void setGift2(bool taken) { save(bGift2, "P.Gift2", taken); }
    void setGift3(bool taken) { save(bGift3, "P.Gift3", taken); }

    void setCWin(int value) { save(CWin, "P.CWin", value); }
    void setCLost(int value) { save(CLost, "P.CLost", value); }
    void setCKills(int value) { save(CKills, "P.CKills", value); }
    void setCHeadShots(int value) { save(CHeadShots, "P.CHeadShots", value); }
    void setEWin(int value) { save(EWin, "P.EWin", value); }
    void setELost(int value) { save(ELost, "P.ELost", value); }
    void setEKills(int value) { save(EKills, "P.EKills", value); }
    void setEHeadShots(int value) { save(EHeadShots, "P.EHeadShots", value); }
    void setSWin(int value) { save(SWin, "P.SWin", value); }
    void setSLost(int value) { save(SLost, "P.SLost", value); }
    void setSKills(int value) { save(SKills, "P.SKills", value); }
    void setSHeadShots(int value) { save(SHeadShots, "P.SHeadShots", value); }
    void setKWin(int value) { save(KWin, "P.KWin", value); }
    void setKLost(int value) { save(KLost, "P.KLost", value); }
    void setKKills(int value) { save(KKills, "P.KKills", value); }
    void setKHeadShots(int value) { save(KHeadShots, "P.KHeadShots", value); }

private:
    static void save(int& field, std::string_view key, int value);
    static void save(bool& field, std::string_view key, bool value);
    void loadGuns();

    Masked<int> storeDefenseLevel;
};

/// The one profile, `PlayerRManager::player`. It exists from the registry's start-up on.
PlayerR& profile();

} // namespace kf
