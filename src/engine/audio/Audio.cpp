/*
 * Keeps the one open mixer, or the future of one still opening on another thread, along with the
 * listeners in the order of their enabling. `open` leaves a future that `update` polls, so a frame
 * does not wait for the speakers, though `close` does. Without a mixer the calls here skip the
 * sound and the game goes on silently.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Playback.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <future>

namespace kf {
namespace {

struct State {
    std::vector<Ref<AudioListener>> allEars;
    std::unique_ptr<Mixer> openMixer;
    std::future<std::unique_ptr<Mixer>> openingMixer;
    bool isSuspended = false;
} state;

void adopt(std::unique_ptr<Mixer> mixer)
{
    // Speakers may finish opening after a call to `setSuspended`, so the new mixer takes over the
    // remembered flag.
    state.openMixer = std::move(mixer);
    if (state.openMixer)
        state.openMixer->setSuspended(state.isSuspended);
    else
        Log::warning("There is no sound device: the game runs silent");
}

} // namespace

Ref<AudioListener> AudioListener::current()
{
    const auto last = std::find_if(state.allEars.rbegin(), state.allEars.rend(),
                                   [](const auto& listener) { return listener && listener->running(); });
    return last == state.allEars.rend() ? nullptr : *last;
}

void AudioListener::onEnable()
{
    // Moves a listener that is enabled again to the end without a duplicate: A, B becomes B, A
    // when A comes back.
    std::erase_if(state.allEars, [this](const auto& listener) { return !listener || listener.get() == this; });
    state.allEars.emplace_back(this);
}

Mixer* Audio::mixer()
{
    return state.openMixer.get();
}

void Audio::playAt(AudioClip clip, Vec3 position, float volume)
{
    // These sounds are short and nothing asks after them, so they are placed once and need no clock.
    if (!clip || !state.openMixer)
        return;
    Voicing voicing = heardFrom(position, AudioSource::defaultMinDistance, AudioSource::defaultMaxDistance);
    voicing.gain *= volume;
    if (voicing.gain > 0)
        state.openMixer->start(clip.file(), 0, voicing);
}

void Audio::open(Device device)
{
    close();
    if (device == Device::Speakers)
        state.openingMixer = std::async(std::launch::async, Mixer::openSpeakers);
    else if (device == Device::Loopback)
        adopt(Mixer::openLoopback());
}

void Audio::close()
{
    // `get` waits for the opening thread and its mixer is dropped here, so no device turns up
    // after closing.
    if (state.openingMixer.valid())
        state.openingMixer.get();
    state.openMixer.reset();
}

void Audio::reset()
{
    close();
    state = {};
}

void Audio::setSuspended(bool suspended)
{
    state.isSuspended = suspended;
    if (state.openMixer)
        state.openMixer->setSuspended(suspended);
}

void Audio::renderLoopback(std::span<float> stereo)
{
    // A suspended mixer writes nothing, so these zeros are what is heard then.
    std::ranges::fill(stereo, 0.f);
    if (state.openMixer)
        state.openMixer->render(stereo);
}

void Audio::releaseUnused()
{
    if (state.openMixer)
        state.openMixer->releaseUnused();
}

void Audio::update()
{
    // `get` leaves the future invalid, so each opening is adopted once, even if it yielded null.
    if (state.openingMixer.valid() && state.openingMixer.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        adopt(state.openingMixer.get());
    if (!state.isSuspended)
        AudioSource::advanceAll(Time::realDelta());
}

} // namespace kf
