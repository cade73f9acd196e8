#pragma once

#include "game/core/catalog/GUNS.h"
#include "game/ui/menu/dialogs/SharedDialog.h"

namespace kf {

class WpRecommend2;

/// The weapon offer: a locked gun to try, to earn by videos or to buy. For `BOMB` it is the gift of grenades.
class WpRecommend : public SharedDialog {
public:
    static constexpr int giftGrenades = 3;

    static inline Ref<WpRecommend> wpRecommendScript;
    /// The owned guns to give back when a trial ends.
    static inline GUNS preMainGun = GUNS::NULL_;
    static inline GUNS preSubGun = GUNS::NULL_;

    /// Counts a trial of `gun`, and remembers the owned gun whose place it is about to take.
    static void beginTrial(GUNS gun);
    /// A random locked gun, or -1 when all are owned.
    static int ShowRandowGun();

    GUNS curGun = GUNS::NULL_;
    /// The gun it was last opened with.
    GUNS recoGun = GUNS::NULL_;

    WpRecommend();

    /// `NULL_` or an owned gun stands for a random locked one; with none left, nothing opens.
    void Show(bool show, GUNS gun);
    void WpRecommendBtnResponse();
    /// A video was watched: toward the unlock; for one match with the gun.
    void Reward();
    void TryGun();

    /// The gift of grenades was taken. The setter saves.
    bool RewardBombGeted() const { return rewardBombGeted; }
    void setRewardBombGeted(bool taken);

private:
    void onCreate() override;
    void dismiss() override;
    /// Now or last: neither the gift nor nothing, which no video is for.
    bool offersGun() const { return int(curGun) < gunCount; }
    void openFor(GUNS gun);
    void closeOffer();
    void turnTo(GUNS gun);
    void ShowWeapon(bool show);
    void UpdateData();
    void takeGrenades();
    void equip();
    /// Gives the gun, and replaces the offer with the reward dialog.
    void handOver();
    /// The card of the pause or result screen that the offer lies over.
    Ref<WpRecommend2> cardBeneath() const;

    bool rewardBombGeted = false;
};

} // namespace kf
