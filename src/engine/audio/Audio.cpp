#include "engine/audio/Audio.h"

#include "engine/audio/Playback.h"
#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <future>

namespace kf {
namespace {

std::vector<Ref<AudioListener>> allEars;
std::unique_ptr<Mixer> openMixer;
std::future<std::unique_ptr<Mixer>> openingMixer;
bool isSuspended = false;

void adopt(std::unique_ptr<Mixer> mixer)
{
    openMixer = std::move(mixer);
    if (openMixer)
        openMixer->setSuspended(isSuspended);
    else
        Log::warning("There is no sound device: the game runs silent");
}

} // namespace

Ref<AudioListener> AudioListener::current()
{
    const auto last = std::find_if(allEars.rbegin(), allEars.rend(),
                                   [](const auto& listener) { return listener && listener->running(); });
    return last == allEars.rend() ? nullptr : *last;
}

void AudioListener::onEnable()
{
    std::erase_if(allEars, [this](const auto& listener) { return !listener || listener.get() == this; });
    allEars.emplace_back(this);
}

Mixer* Audio::mixer()
{
    return openMixer.get();
}

void Audio::playAt(AudioClip clip, Vec3 position, float volume)
{
    // These sounds are short and nothing asks after them, so they are placed once and need no clock.
    if (!clip || !openMixer)
        return;
    Voicing voicing = heardFrom(position, AudioSource::defaultMinDistance, AudioSource::defaultMaxDistance);
    voicing.gain *= volume;
    if (voicing.gain > 0)
        openMixer->start(clip.file(), 0, voicing);
}

void Audio::open(Device device)
{
    close();
    if (device == Device::Speakers)
        openingMixer = std::async(std::launch::async, Mixer::openSpeakers);
    else if (device == Device::Loopback)
        adopt(Mixer::openLoopback());
}

void Audio::close()
{
    if (openingMixer.valid())
        openingMixer.get();
    openMixer.reset();
}

void Audio::setSuspended(bool suspended)
{
    isSuspended = suspended;
    if (openMixer)
        openMixer->setSuspended(suspended);
}

void Audio::renderLoopback(std::span<float> stereo)
{
    std::ranges::fill(stereo, 0.f);
    if (openMixer)
        openMixer->render(stereo);
}

void Audio::releaseUnused()
{
    if (openMixer)
        openMixer->releaseUnused();
}

void Audio::update()
{
    if (openingMixer.valid() && openingMixer.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        adopt(openingMixer.get());
    if (!isSuspended)
        AudioSource::advanceAll(Time::realDelta());
}

} // namespace kf
