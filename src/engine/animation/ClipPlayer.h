#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace kf {

class Rig;
struct ModelData;

enum class WrapMode {
    /// As the player's `wrapMode`.
    Default,
    /// Ends at its last frame (its first, played backwards), and the pose stays as it left it.
    Once,
    Loop,
    PingPong
};

/// How one clip is being played.
struct ClipState {
    float speed = 1;
    WrapMode wrapMode = WrapMode::Default;
    /// Seconds into the clip. It returns to 0 when the clip finishes, fades out or is stopped.
    float time = 0;
    float length = 0;

    float normalizedTime() const { return length > 0 ? time / length : 0; }
};

/// Plays clips by name, in game time, on the objects below its own. Naming a clip that it lacks throws.
class ClipPlayer : public Component {
public:
    /// A curve that drives a number instead of an object. When another clip takes over, the number returns to the
    /// curve's first value.
    struct ValueTrack {
        Curve curve;
        std::function<void(float)> apply;
    };

    ClipPlayer();
    ~ClipPlayer() override;

    WrapMode wrapMode = WrapMode::Once;

    /// Adds the model's clips. Their tracks drive the objects below this one that have the names of its nodes.
    void addClips(std::shared_ptr<const ModelData> model);
    void addClip(std::string name, float length, std::vector<ValueTrack> tracks);

    bool has(std::string_view clip) const;
    ClipState& state(std::string_view clip);

    /// Both stop the other clips, at once or over `fadeTime`. Neither rewinds a clip that is running; a finished one
    /// starts again, from its end if its speed is negative. With nothing playing, a clip that plays once needs no fade
    /// and gets none.
    void play(std::string_view clip);
    void crossFade(std::string_view clip, float fadeTime = 0.3f);
    void rewind(std::string_view clip);
    void stopPlaying();
    /// Any clip, or this one, has neither finished nor faded out.
    bool playing() const;
    bool playing(std::string_view clip) const;

private:
    struct Clip;

    void onAnimate() override;

    Clip* find(std::string_view name) const;
    Clip& named(std::string_view name) const;
    WrapMode wrapOf(const Clip& clip) const;
    void lead(Clip& clip);
    void advance(Clip& clip, float seconds);
    void fade(float weightChange);
    void showPose();

    std::unique_ptr<Rig> rig;
    std::vector<std::unique_ptr<Clip>> clips;
    /// The clips that have a share in the pose, finished ones included. The last is fading in, the others out.
    std::vector<Clip*> mix;
    /// Weight a second.
    float fadeRate = 0;
};

} // namespace kf
