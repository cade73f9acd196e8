#pragma once

#include "engine/scene/Component.h"
#include "game/core/Order.h"

namespace kf {

class ClipPlayer;

/// Plays the clips that a gangster names, and tells him when a reload is over.
class GangsterAnimS : public Component {
public:
    GangsterAnimS();

    /// `name` must outlive the clip.
    void playAnimByName(std::string_view name);

private:
    /// Before the gangster, who would otherwise start a finished reload again.
    int order() const override { return Order::GangsterAnimS; }
    void onCreate() override;
    void onFrame() override;

    Ref<ClipPlayer> clips;
    std::string_view current;
    bool bReload = false;
};

} // namespace kf
