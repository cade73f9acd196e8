#pragma once

#include "engine/audio/Audio.h"

#include <optional>

namespace kf {

/// Answers the older controller's sound messages for one gun model. Each answer is a step that plays a clip and may
/// call for another step after a delay. While the sound switch is off a step does neither.
class GunSoundController : public Component {
public:
    /// A gun uses those that its steps name.
    AudioClip Shoot, clipout, clipin, clipin2, clipin3, clipin4, boltpull, boltpullback, boltpullforward;

    struct Step {
        struct Next {
            float delay;
            Message<> message;
        };
        enum class Source { First, Second };

        Message<> message;
        /// Null for a message that is answered with silence.
        AudioClip GunSoundController::*clip;
        std::optional<Next> next;
        /// A step cuts off whatever its source was playing.
        Source source = Source::First;
    };

protected:
    /// Unless `chain` says otherwise, "ShootSound" plays `Shoot` and "BoltpullSound" plays `boltpull`.
    explicit GunSoundController(std::vector<Step> chain);

    Ref<AudioSource> audio;

private:
    void onCreate() override;
    /// Called with the sound switch on, before the shot's step plays.
    virtual void onShot() { }

    const Step* stepFor(Message<> message) const;
    void answer(Message<> message);

    std::vector<Step> steps;
    Ref<AudioSource> audio2;
};

} // namespace kf
