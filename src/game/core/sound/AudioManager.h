#pragma once

#include "engine/audio/Audio.h"
#include "game/core/Order.h"

#include <map>
#include <string>

namespace kf {

/// Plays the music on named channels and the jingles on a pool of sources, whatever the sound switch says. There is
/// one for the process, on an object that survives scene changes. It starts with the menu music.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> Instance;

    static constexpr std::string_view bgMusicClipPath = "Audio/menubg";
    static constexpr std::string_view shopMusicClipPath = "Audio/shopbg";
    static constexpr std::string_view weaponMusicClipPath = "Audio/weapons";
    static constexpr std::string_view startGameClipPath = "Audio/startgame";
    static constexpr std::string_view upgradeClipPath = "Audio/upgrade";
    static constexpr std::string_view getClipPath = "Audio/get";

    /// An empty `key` plays on the pool. A channel keeps its clip and volume unless `bOverride` is set, and `bLoop`
    /// counts only when a source has to be made.
    void PlayAudio(AudioClip clip, float volume, std::string_view key, bool bLoop, bool bOverride);
    /// Pauses the channel, if there is one.
    void StopAudio(std::string_view key);

    /// Each pauses the other two pieces of music.
    void PlayMenu() { playMusic(bgMusicClip, bgMusicClipPath); }
    void PlayShop() { playMusic(shopMusicClip, shopMusicClipPath); }
    void PlayWeapons() { playMusic(weaponMusicClip, weaponMusicClipPath); }
    void StopMenu() { StopAudio(bgMusicClipPath); }
    void StopShop() { StopAudio(shopMusicClipPath); }
    void StopWeapons() { StopAudio(weaponMusicClipPath); }

    void PlayStartGame() { PlayAudio(startGameClip, 1, {}, false, false); }
    void PlayUpgrade() { PlayAudio(upgradeClip, 1, {}, false, false); }
    void PlayGet() { PlayAudio(getClip, 1, {}, false, false); }

private:
    int order() const override { return Order::Services; }
    void onStart() override;

    void playMusic(AudioClip clip, std::string_view key);
    AudioSource& idleSource(bool loop);
    AudioSource& addSource(bool loop);

    AudioClip bgMusicClip, shopMusicClip, weaponMusicClip, startGameClip, upgradeClip, getClip;
    std::vector<Ref<AudioSource>> asList;
    std::vector<Ref<AudioSource>> asKeyList;
    std::map<std::string, std::size_t, std::less<>> asDict;
};

} // namespace kf
