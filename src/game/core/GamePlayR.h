#pragma once

#include "engine/scene/Component.h"
#include "game/core/Order.h"

namespace kf {

class ArmR;
class EffectsManagerR;
class GameResR;
class GameSoundResPlayR;
class MoveR;

/// Starts the match, and keeps the shared components of the object tagged "Games" within reach.
class GamePlayR : public Component {
public:
    static inline Ref<GameSoundResPlayR> gameSoundResPlay;
    static inline Ref<GameResR> gameRes;
    static inline Ref<MoveR> move;
    static inline Ref<EffectsManagerR> effectsManager;
    static inline Ref<ArmR> arm;

private:
    int order() const override { return Order::GamePlayR; }
    void onCreate() override;
    void onStart() override;
};

} // namespace kf
