#pragma once

#include "engine/scene/Object.h"
#include "game/core/Order.h"
#include "game/core/catalog/GUNS.h"
#include "game/ui/framework/BtnClick.h"
#include "game/ui/match/HudCounters.h"

namespace kf {

class PlayerWeapons;
class TweenAlpha;
class WeaponBehavior;

/// The heads-up display: the buttons of a match, its counters, the scope and the countdown.
class PlayUI : public Component {
public:
    static inline Ref<PlayUI> playUIScript;
    /// The older controller's last grenade throw, and the seconds between throws.
    static inline float gStartCoolTime = -100;
    static inline float gCoolTime = 10;

    /// Requests, which the player's components clear.
    bool bReload = false;
    bool bJump = false;
    bool bCrouch = false;
    bool bZoom = false;
    /// The scope is on; it has dropped for a shot and will come back.
    bool bSight = false;
    bool bShooting = false;

    /// The root, the minimap, the hints of the first matches and the scope's overlay.
    Ref<Object> playUI, rader, ydPanel, slight;
    Ref<Slider> cameraFovS;
    /// The damage flash.
    Ref<TweenAlpha> bloodTweenAlpha;
    /// Covers the decoy's button, its parent, while it cools.
    Ref<Sprite> eggCool;
    HudCounters counters;
    /// The guns of the buttons "WpBtn" and "RecommandWP".
    GUNS recoGun = GUNS::M16;
    GUNS curTjWeapon = GUNS::M16;

    PlayUI();

    /// Showing it also sets the state `GAMEPLAY`.
    void ShowPlay(bool show);
    void PlayBtnResponse(std::string_view name = BtnClick::btnname);
    void updatePlayData() { counters.refresh(); }
    void StartShowTime();
    void HideYDPanel() { ydPanel->setActive(false); }

    /// Equips `gun` and takes it in hand.
    void SwitchWp(GUNS gun);
    /// Takes the current gun in hand again.
    void SelectWp();
    void UpdateClips();
    void SetRecoWp();
    /// These two have no effect.
    void UnlockWeaponCallback();
    void ShowTjWeapon() { }

    /// Enters the scope, if the gun has one.
    void HideWp();
    /// Leaves the scope for good; `ShowWpDeleay` lets it come back after a shot.
    void ShowWp();
    void ShowWpDeleay();
    void ShowWpFromSniper();
    void DoCameraFovS();

private:
    int order() const override { return Order::MatchScreens; }
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    WeaponBehavior& weaponInHand() const;
    void switchWeapon();
    void selectGrenade();
    void buyClips();
    void useMedicalKit();
    void useDecoy();
    void throwDecoy();
    bool decoyIsCooling() const;
    void showDecoyCooling();
    void ShowRecoWp(bool show);
    void ShowRecoWpSprite(bool show);
    Routine ShowTime();

    void toggleScope();
    void setScope(bool on);
    Routine setScopeAfter(float seconds, bool on);

    Ref<PlayerWeapons> holder;
    float eggStartCoolTime = -100;
    float eggCoolTime = 60;
};

} // namespace kf
