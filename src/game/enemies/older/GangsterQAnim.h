#pragma once

#include "engine/scene/Component.h"

namespace kf {

class ClipPlayer;

/// Plays an earlier gangster's clips, and tells him when a reload is over.
class GangsterQAnim : public Component {
public:
    void playAnimByName(std::string_view name);

private:
    void onCreate() override;
    void onFrame() override;

    /// Starts a clip that plays once, unless `started` says that one of its kind already has.
    void playOnce(std::string_view name, bool& started);

    Ref<ClipPlayer> clips;
    std::string_view preAimName;
    bool bReload = false;
    /// A looping clip was just asked for, and is asked for again until something plays.
    bool bTest = false;
    bool bDeath = false;
};

} // namespace kf
