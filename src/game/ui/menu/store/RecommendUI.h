#pragma once

#include "game/core/catalog/GUNS.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/framework/Dialog.h"

namespace kf {

class GunNumbers;
class Label;

/// The loadout screen, inside the store's frame: the main and the sub gun beside a locked one that is recommended.
class RecommendUI : public Dialog {
public:
    static inline Ref<RecommendUI> recommendUIScript;

    Ref<Object> loading;
    /// Each holds a picture of every gun, under its `GUNS` name.
    Ref<Object> recommandWp, mainWp, subWp;
    /// The panel of the recommended gun.
    Ref<Object> recommand;
    Ref<Label> mainWpName, subWpName, recommandWpName, price, watchVideo, watchedVideo;
    Ref<GunNumbers> numbers;
    /// The recommended gun; `NULL_` when every gun is owned.
    GUNS curTjWp = GUNS::NULL_;
    /// The guns whose pictures were shown last: the recommended one, and the main and sub gun.
    GUNS preTjGun = GUNS::NULL_, preMainGun = GUNS::NULL_, preSubGun = GUNS::NULL_;

    RecommendUI();

    /// Opens over whatever the store shows; hiding leaves the state to the screen that opens next.
    void Show(bool show);
    /// Redraws, for another locked gun if `bRandow`.
    void UpdateRecommand(bool bRandow);
    static void ShowGun(const Object& pictures, GUNS gun, bool show);
    void ResponseRecommendUIBtn(std::string_view name = BtnClick::btnname);
    /// One more video was watched for the recommended gun.
    void Reward();
    void ShowLoading();

private:
    void onCreate() override { recommendUIScript = this; }
    void drawSlot(std::string_view slot, const Object& pictures, Label& name, GUNS gun, GUNS& shown);
    void drawRecommended();
    /// Announces and gives the recommended gun; in a match a bought one is only put in hand, while one won by videos
    /// also has the HUD pick its next gun offer.
    void handOver(bool andMarkIt);
    void goBack();
};

} // namespace kf
