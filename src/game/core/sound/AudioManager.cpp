/*
 * Plays keyed music and unkeyed jingles on sources it adds to its own object. asDict maps a key to
 * a position in asKeyList, and channels are not removed, so positions stay valid. Unkeyed sounds
 * take the first idle source of asList, which grows when all are busy. Switching music pauses the
 * other pieces, then starts or continues the chosen channel.
 */
#include "game/core/sound/AudioManager.h"

#include "engine/scene/Object.h"

namespace kf {

void AudioManager::onStart()
{
    Instance = this;
    bgMusicClip = AudioClip::load(bgMusicClipPath);
    shopMusicClip = AudioClip::load(shopMusicClipPath);
    weaponMusicClip = AudioClip::load(weaponMusicClipPath);
    startGameClip = AudioClip::load(startGameClipPath);
    upgradeClip = AudioClip::load(upgradeClipPath);
    getClip = AudioClip::load(getClipPath);
    // Needs the clips loaded above, because a channel keeps the clip it was first given.
    PlayMenu();
}

void AudioManager::PlayAudio(AudioClip clip, float volume, std::string_view key, bool bLoop, bool bOverride)
{
    const auto playOn = [&](AudioSource& source) {
        source.volume = volume;
        source.play(clip);
    };
    if (key.empty())
        return playOn(idleSource(bLoop));

    const auto [channel, isNew] = asDict.emplace(key, asKeyList.size());
    if (isNew)
        asKeyList.emplace_back(addSource(bLoop));
    AudioSource& source = *asKeyList[channel->second];
    if (isNew || bOverride)
        playOn(source);
    else if (!source.playing())
        source.play();
}

void AudioManager::StopAudio(std::string_view key)
{
    if (const auto channel = asDict.find(key); channel != asDict.end())
        asKeyList[channel->second]->pause();
}

void AudioManager::playMusic(AudioClip clip, std::string_view key)
{
    for (const std::string_view channel : {bgMusicClipPath, shopMusicClipPath, weaponMusicClipPath}) {
        if (channel != key)
            StopAudio(channel);
    }
    // Without override, asking for the music that is already playing lets it run on instead of
    // starting over.
    PlayAudio(clip, 1, key, true, false);
}

AudioSource& AudioManager::idleSource(bool loop)
{
    for (const Ref<AudioSource>& source : asList) {
        if (!source->playing())
            return *source;
    }
    return *asList.emplace_back(addSource(loop));
}

AudioSource& AudioManager::addSource(bool loop)
{
    auto& source = object().add<AudioSource>();
    source.loop = loop;
    return source;
}

} // namespace kf
