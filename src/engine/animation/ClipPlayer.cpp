/*
 * Plays named clips, which move a model's nodes, drive values through tracks, or both. `mix` lists
 * the clips that shape the pose, with the leading one at the back: `lead` puts it there, and
 * `fade` raises its weight while lowering the others and dropping those that reach 0. Each frame
 * fades, then advances, then shows. When nothing runs any more, the last pose stays.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Rig.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <stdexcept>

namespace kf {

struct ClipPlayer::Clip {
    std::string name;
    ClipState state;
    Rig::Source source;
    std::vector<ValueTrack> values;
    float weight = 0;
    /// The moment that it shows, which a finished clip holds.
    float shownTime = 0;
    bool running = false;

    // Leaves `shownTime` alone, so the clip can hold its last moment while its clock is ready for
    // a new start.
    void halt()
    {
        running = false;
        state.time = 0;
    }

    // A share of 0 gives the track's value at its start. From 2 at the start to 6 now, a share of
    // 0.25 gives 3.
    void showValues(float share) const
    {
        for (const ValueTrack& track : values)
            track.apply(blend(track.curve.at(0), track.curve.at(shownTime), share));
    }

    void leaveMix()
    {
        halt();
        weight = 0;
    }
};

namespace {

// Rounds down, so times below zero wrap too: -0.25 with a period of 1 gives 0.75.
float wrapped(float time, float period)
{
    return period > 0 ? time - std::floor(time / period) * period : 0;
}

} // namespace

ClipPlayer::ClipPlayer() : rig(std::make_unique<Rig>()) { }

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::addClips(std::shared_ptr<const ModelData> model)
{
    for (const Rig::Source& source : rig->add(std::move(model))) {
        addClip(source.clip->name, source.clip->length, {});
        clips.back()->source = source;
    }
}

void ClipPlayer::addClip(std::string name, float length, std::vector<ValueTrack> tracks)
{
    // Each clip has its own allocation, so the pointers in `mix` stay valid as `clips` grows.
    clips.push_back(std::make_unique<Clip>(Clip{std::move(name), {.length = length}, {}, std::move(tracks)}));
}

ClipPlayer::Clip* ClipPlayer::find(std::string_view name) const
{
    if (!mix.empty() && mix.back()->name == name)
        return mix.back();
    const auto match = std::ranges::find_if(clips, [name](const auto& clip) { return clip->name == name; });
    return match == clips.end() ? nullptr : match->get();
}

ClipPlayer::Clip& ClipPlayer::named(std::string_view name) const
{
    if (Clip* clip = find(name))
        return *clip;
    throw std::invalid_argument("no clip named " + std::string(name));
}

bool ClipPlayer::has(std::string_view clip) const
{
    return find(clip) != nullptr;
}

ClipState& ClipPlayer::state(std::string_view clip)
{
    return named(clip).state;
}

// The clip's own mode comes first, then the player's, then `Once`.
WrapMode ClipPlayer::wrapOf(const Clip& clip) const
{
    const WrapMode mode = clip.state.wrapMode == WrapMode::Default ? wrapMode : clip.state.wrapMode;
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

void ClipPlayer::play(std::string_view clip)
{
    crossFade(clip, 0);
}

void ClipPlayer::crossFade(std::string_view name, float fadeTime)
{
    Clip& clip = named(name);
    // Decided before `lead`, which puts the clip into the mix and sets it running, and so would
    // change both tests.
    const bool cut = fadeTime <= 0 || mix.empty() || (!playing() && wrapOf(clip) == WrapMode::Once);
    lead(clip);
    fadeRate = cut ? 0 : 1 / fadeTime;
    if (cut)
        fade(1);
}

void ClipPlayer::lead(Clip& clip)
{
    // Taken out first, so that a clip already in the mix isn't listed twice.
    std::erase(mix, &clip);
    mix.push_back(&clip);
    // A clip that starts backwards from time 0 would end at once, so it begins at its end. One
    // that is already running keeps its time.
    if (!std::exchange(clip.running, true) && clip.state.speed < 0 && clip.state.time <= 0)
        clip.state.time = clip.state.length;
}

void ClipPlayer::rewind(std::string_view clip)
{
    named(clip).state.time = 0;
}

void ClipPlayer::stopPlaying()
{
    for (Clip* clip : mix)
        clip->leaveMix();
    mix.clear();
}

bool ClipPlayer::playing() const
{
    return std::ranges::any_of(mix, &Clip::running);
}

bool ClipPlayer::playing(std::string_view clip) const
{
    return named(clip).running;
}

void ClipPlayer::onAnimate()
{
    if (!playing())
        return;
    fade(fadeRate * Time::delta());
    for (Clip* clip : mix) {
        if (clip->running)
            advance(*clip, Time::delta());
    }
    showPose();
}

// Needs a mix that isn't empty. Weights lie between 0 and 1, so a change of 1 completes the fade.
void ClipPlayer::fade(float weightChange)
{
    Clip* leader = mix.back();
    for (Clip* clip : mix) {
        clip->weight = moveTowards(clip->weight, clip == leader ? 1 : 0, weightChange);
        if (clip != leader && clip->weight <= 0) {
            // Puts the values of the leaving clip back to their start; `showPose` later overwrites
            // those that a remaining clip also drives.
            clip->showValues(0);
            clip->leaveMix();
        }
    }
    std::erase_if(mix, [leader](const Clip* clip) { return clip != leader && clip->weight <= 0; });
    if (mix.size() == 1)
        leader->weight = 1;
}

void ClipPlayer::advance(Clip& clip, float seconds)
{
    ClipState& state = clip.state;
    state.time += state.speed * seconds;
    switch (wrapOf(clip)) {
    case WrapMode::Loop:
        clip.shownTime = wrapped(state.time, state.length);
        break;
    case WrapMode::PingPong:
        // For a length of 2, time 3 shows 1 on the way back: 2 - |3 - 2|.
        clip.shownTime = state.length - std::abs(wrapped(state.time, 2 * state.length) - state.length);
        break;
    default:
        // Set before `halt` clears the time, so the end reached is what stays in view.
        clip.shownTime = std::clamp(state.time, 0.f, state.length);
        if (state.speed < 0 ? state.time <= 0 : state.time >= state.length)
            clip.halt();
    }
}

void ClipPlayer::showPose()
{
    // Once nothing plays, nothing would end the fade.
    if (!playing())
        fade(1);
    for (const Clip* clip : mix) {
        rig->mix(clip->source, clip->shownTime, clip->weight);
        // The leader comes last and applies its values in full, so it has the final say on a value
        // that several clips drive.
        clip->showValues(clip == mix.back() ? 1 : clip->weight);
    }
    rig->finishLayer();
    rig->apply(object());
}

} // namespace kf
