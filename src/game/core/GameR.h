#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameState.h"
#include "game/core/Order.h"

#include <memory>
#include <string>

namespace kf {

class GameManagerR;
class GameSoundResR;
class MapManagerR;
class ModeManagerR;
class PropManagerR;
class WeaponManagerR;
struct SceneLoad;

/// The registry: everything that lives as long as the process. Creating its component, in the menu scene, starts the
/// game up.
class GameR : public Component {
public:
    static constexpr std::string_view sensitivityStr = "sensitivity";
    static constexpr std::string_view smoothSpeedStr = "smoothSpeed";

    static inline GameState gameState = GameState::MENU;
    /// The load that a loading bar shows.
    static inline std::shared_ptr<SceneLoad> async;
    static inline std::string nextSceneName;
    /// Switches the sound effects, not the music.
    static inline bool bSound = true;
    static inline float sensitivityValue = 0.65f;
    static inline float smoothSpeed = 0.5f;
    /// The scope's field of view and its bounds.
    static inline float fov = 30;
    static constexpr float fovmin = 5;
    static constexpr float fovmax = 50;

    /// Null until the first start-up, and never replaced after it.
    static inline MapManagerR* mapManager = nullptr;
    static inline WeaponManagerR* weaponManager = nullptr;
    static inline PropManagerR* propManager = nullptr;
    static inline ModeManagerR* modeManager = nullptr;
    static inline GameManagerR* gameManager = nullptr;
    static inline Ref<GameSoundResR> gameSoundRes;

    static void SetGameState(GameState gs) { gameState = gs; }
    static bool playing() { return gameState == GameState::GAMEPLAY; }
    static bool inMenuScene();
    /// Both save.
    static void SetSensitivityValue(float sv);
    static void SetSmoothSpeed(float ss);
    /// A text that is no 32-bit integer grants nothing.
    static void AddCoins(std::string_view coins);

    /// In the menu scene, redraws the coins on whichever screen set it carries.
    static void refreshMenuCoins();

    /// Creates the managers and loads the profile, unless that was done before. Throws AssetError for a bad catalog.
    static void startUp();

    GameR();

private:
    int order() const override { return Order::GameR; }
    void onCreate() override;
};

} // namespace kf
