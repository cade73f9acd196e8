/*
 * Turns play, pause and stop calls into a list of playbacks: at most one main playback and any
 * number of one-shots. `begin` adds a playback and enters the source in a shared list, which
 * `advanceAll` walks to move the clocks on, dropping sources that have run out. Pausing takes the
 * voices away but keeps the playbacks, whose clocks say where to go on.
 */
#include "engine/audio/Playback.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <utility>

namespace kf {
namespace {

std::vector<Ref<AudioSource>> busySources;

} // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::play()
{
    const auto main = std::ranges::find(playbacks, false, &Playback::oneShot);
    // With only one-shots paused there is no main playback, and this branch resumes them only if
    // `clip` is none.
    if (paused && (main == playbacks.end() ? !clip : main->clip == clip)) {
        paused = false;
        advance(0);
    } else {
        play(clip);
    }
}

void AudioSource::play(AudioClip newClip)
{
    clip = newClip;
    if (const auto main = std::ranges::find(playbacks, false, &Playback::oneShot); main != playbacks.end()) {
        main->silence();
        playbacks.erase(main);
    }
    paused = false;
    begin(clip, 1, false);
}

void AudioSource::playOneShot(AudioClip shot, float volumeScale)
{
    // What was paused stays so only until the source is used for something else.
    if (paused)
        stopPlaying();
    begin(shot, volumeScale, true);
}

void AudioSource::pause()
{
    paused = !playbacks.empty();
    std::ranges::for_each(playbacks, &Playback::silence);
}

void AudioSource::stopPlaying()
{
    std::ranges::for_each(playbacks, &Playback::silence);
    playbacks.clear();
    paused = false;
}

bool AudioSource::playing() const
{
    return !paused && !playbacks.empty();
}

float AudioSource::time() const
{
    const auto main = std::ranges::find(playbacks, false, &Playback::oneShot);
    return main == playbacks.end() ? 0 : main->time();
}

void AudioSource::advanceAll(float seconds)
{
    std::erase_if(busySources, [seconds](const Ref<AudioSource>& source) {
        if (!source)
            return true;
        source->advance(seconds);
        // A paused source still has its playbacks and so keeps its place in the list.
        source->listed = !source->playbacks.empty();
        return !source->listed;
    });
}

void AudioSource::onEnable()
{
    if (playOnEnable)
        play();
}

void AudioSource::begin(AudioClip sound, float volumeScale, bool oneShot)
{
    if (!sound || !enabled() || !object().active())
        return;
    playbacks.emplace_back(sound, volumeScale, oneShot);
    // `listed` keeps a source from being entered twice, which would run its clocks at double
    // speed.
    if (!std::exchange(listed, true))
        busySources.emplace_back(this);
    // Zero seconds gives the sound its voice at once, without waiting for the next update.
    advance(0);
}

void AudioSource::advance(float seconds)
{
    if (paused)
        return;
    Voicing voicing = positional ? heardFrom(object().position(), minDistance, maxDistance) : Voicing{};
    voicing.gain *= volume;
    voicing.pitch = pitch;
    voicing.loop = loop;
    for (Playback& playback : playbacks)
        playback.advance(seconds, voicing);
    std::erase_if(playbacks, [](const Playback& playback) { return playback.finished(); });
}

} // namespace kf
