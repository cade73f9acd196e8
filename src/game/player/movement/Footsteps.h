#pragma once

#include "engine/audio/Audio.h"
#include "game/player/PlayerPart.h"

#include <string>

namespace kf {

/// The sounds of the player's feet.
class Footsteps : public PlayerPart {
public:
    struct Sounds {
        std::vector<AudioClip> steps;
        AudioClip land;
        float volume = 1;
    };

    Sounds dirt, wood, metal, water, climb;
    /// The tag of the ground under the player.
    std::string materialType;

    void FootstepSfx();
    void landingSfx();

private:
    const Sounds& ofGround() const;
    void playStep(const Sounds& sounds);
};

} // namespace kf
