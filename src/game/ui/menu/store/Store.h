#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameState.h"
#include "game/core/Order.h"
#include "game/core/catalog/GUNS.h"
#include "game/ui/framework/BtnClick.h"

#include <array>
#include <string>

namespace kf {

class GunNumbers;
class Label;
class Slider;
class Sprite;

/// The hub of its screen set: a header over the map, weapon, defense and settings tabs, each with its own state. It
/// also answers the back key for the whole set. The weapon and defense tabs have source files of their own.
class Store : public Component {
public:
    static constexpr int mapCount = 4;
    /// What `StoreBtnResponse` returns for a tab's button; otherwise it is 0.
    static constexpr int switchedTab = 1;

    static inline Ref<Store> storeScript;
    static inline std::string LScene = "map";

    Ref<Object> storeObj, map, weapon, defense, set;
    Ref<Label> medical, coins;

    std::array<Ref<Label>, mapCount> rankScores;

    /// The entries of the list of guns, each with the children "Label" and "Lock", and their highlight.
    std::array<Ref<Object>, gunCount> wps;
    Ref<Object> selectWpBg;
    Ref<Sprite> selectedWp;
    Ref<Label> wpName, wpPrice, clipPrice;
    Ref<GunNumbers> numbers;
    /// `equip` is the mark of an equipped gun; `tryGun` holds both video buttons.
    Ref<Object> equip, equipBtn, tryGun, unlockButton, buyClips;

    Ref<Label> medicalCount, medicalPrice, defensePoint, updateToNeed, avoidAd;
    Ref<Object> effectPos;

    Ref<Slider> sensitivity, smoothSpeedSlider;
    Ref<Label> sensitivityV, smoothSpeedLabel;

    Store();

    static bool isTab(GameState state);
    /// Hiding leaves the state to the screen that opens next.
    void ShowStore(bool show, GameState tab);
    void closePanels();
    /// Refreshes the header.
    void UpdateStore();
    int StoreBtnResponse(std::string_view name = BtnClick::btnname);

    /// Saves the look settings and loads the current map behind the loading bar.
    static void ShowLoading();
    static Routine loadScene() { return holdMapLoad(&LScene); }
    /// Starts loading the current map without letting it in, and notes its scene in `sceneName`.
    static Routine holdMapLoad(std::string* sceneName);

    void ShowMap(bool show);
    void MapBtnResponse(std::string_view name = BtnClick::btnname);

    void ShowWeapon(bool bShow, bool bSetState);
    void WeaponBtnResponse(std::string_view name = BtnClick::btnname);
    /// A video was watched for the gun on show: toward its unlock; for one match with it.
    void RewardWp();
    void TryGun();
    int getClips5Price() const;

    void ShowDefense(bool show);
    void DefenseBtnResponse(std::string_view name = BtnClick::btnname);
    void RewardDefense();
    int getMedicalPrice() const;
    static int getUpgradePrice();

    void ShowSet(bool show);
    /// Each changes its setting in memory; `ShowLoading` saves both.
    void OnSSliderChange();
    void OnSSliderChange2();

    /// The shop tab is a state with nothing on it, and neither it nor the settings tab has buttons of its own.
    static void ShowShop(bool show);
    void ShopBtnResponse() { }
    void SetBtnResponse() { }

private:
    /// The settings tab moved a look setting since this menu opened; values left by a match's pause are not saved.
    bool lookChanged = false;
    bool showingSettings = false;
    int order() const override { return Order::Store; }
    void onCreate() override { storeScript = this; }
    void onFrame() override;

    void routeTab(GameState tab, std::function<void()> response);
    void answerBackKey();
    void answerService(std::string_view name);
    void redraw();
    void drawMaps();

    void drawGunList();
    void drawGun();
    void equipGun();

    void drawDefense();
    void countKits(int change);
    void buyKits();
    void buyDefense();

    GUNS curSWp = GUNS::M16;
    int kitsToBuy = 1;
    GameState lastState = GameState::NONE;
};

} // namespace kf
