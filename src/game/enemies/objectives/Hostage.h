#pragma once

#include "engine/scene/Component.h"
#include "game/enemies/objectives/HLocomotion.h"

namespace kf {

class NavAgent;

enum class HostageRoleState { Stand, Up, Down, Walk };

/// Lies and cries for help until he is rescued; then he gets up and follows the player.
class Hostage : public Component {
public:
    /// Only once he is on his feet.
    bool bRescued = false;
    HostageRoleState roleState = HostageRoleState::Down;

    Hostage();

    /// The rescue bar is full.
    void Rescued();
    void StandComplete();

private:
    friend class GameStatics;

    void onCreate() override;
    void onLateFrame() override;

    void cryLater();
    void PlayHelpMe();
    void follow();
    void animate();
    static void sayGo();

    static inline Ref<Object> player;
    /// All hostages share one "go".
    static inline bool bPlayGo = false;
    static inline float playGoTime = 0;

    HLocomotion hLocomotion;
    Ref<NavAgent> hostageNav;
};

} // namespace kf
