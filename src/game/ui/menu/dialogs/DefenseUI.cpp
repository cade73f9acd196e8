/*
 * Runs the defense upgrade dialog with its texts, its buttons and the banner and music around it.
 * The Upgrade button pays and then calls `Reward`, which raises the level and shows the result.
 * The Free button requests a reward video and leaves the level alone at that point.
 */
#include "game/ui/menu/dialogs/DefenseUI.h"

#include "engine/platform/Log.h"
#include "game/core/PlayerR.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/text/StringKw.h"
#include "game/services/ads/AdsManager.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/menu/dialogs/DefenseLevel.h"
#include "game/ui/menu/dialogs/Parts.h"

namespace kf {

DefenseUI::DefenseUI() : SharedDialog(GameState::DEFENSEDLG, "UIPrefs/DefensePanel", [this] { DefenseBtnResponse(); })
{
}

void DefenseUI::onCreate()
{
    Log::info("DefenseUI created");
    defenseUIScript = this;
}

void DefenseUI::Show(bool show)
{
    Log::info("DefenseUI shown:{}", show);
    if (show) {
        AdsManager::HideBanner();
        AudioManager::Instance->PlayWeapons();
        open();
    } else {
        // Both helpers choose by the state the dialog was opened over: above a running match the
        // banner stays hidden and no menu music starts.
        restoreBanner();
        leaveWeaponMusic();
        close();
    }
    UpdateData();
}

void DefenseUI::dismiss()
{
    AudioManager::Instance->StopWeapons();
    hide();
}

void DefenseUI::UpdateData()
{
    // At level 3 the title shows 3, while the description shows 4 and the price of level 4.
    Parts::setText(*root, "Defense", fmt::format(StringKw::DefenseLevel, profile().deflevel()));
    Parts::setText(*root, "DefenseDesc",
                   fmt::format(StringKw::UpgradeToNeed, DefenseLevel::next(), DefenseLevel::nextPrice()));
    Parts::setText(*root, "AvoidAd", DefenseLevel::avoidText());
}

void DefenseUI::UpgradeEffect()
{
    go = DefenseLevel::celebrateAt(Parts::find(*root, "bg/BG_Glow_00/EffectPos"));
}

void DefenseUI::DefenseBtnResponse()
{
    Log::info("DefenseBtnResponse");
    const std::string& name = BtnClick::btnname;
    // `pay` is evaluated only when the name is "Upgrade", so no other button takes coins here.
    if (name == "Close")
        Show(false);
    else if (name == "Free")
        AdsManager::ShowRewardAds(RewardItem::Defense, nameOf(RewardItem::Defense));
    else if (name == "Upgrade" && DefenseLevel::pay())
        Reward();
}

void DefenseUI::Reward()
{
    // The level is raised first, because `UpdateData` reads it back from the profile.
    DefenseLevel::raise();
    AudioManager::Instance->PlayUpgrade();
    UpdateData();
    UpgradeEffect();
}

} // namespace kf
