#pragma once

#include "engine/scene/Component.h"

namespace kf {

class ClipPlayer;
class ZBSound;
class ZombieQ;

/// Plays a zombie's clips, and lands its blow each time the attack clip begins.
class ZombieQAnim : public Component {
public:
    void playAnimByName(std::string_view name);

private:
    void onCreate() override;
    void onFrame() override;

    bool attacking() const;
    void strike(std::string_view clip);

    Ref<ClipPlayer> clips;
    Ref<ZombieQ> zombieQ;
    Ref<ZBSound> zbSound;
    std::string_view preAimName;
    /// A flinch is playing, and nothing interrupts it.
    bool bHited = false;
};

} // namespace kf
