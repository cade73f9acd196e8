/*
 * Sets up the match's audio sources and runs the sounds that need more than one call: footsteps,
 * ricochets, heartbeat and radio chatter. Several sources are shared by a group of sounds, so a
 * sound that waits for an idle source is dropped while another of its group plays. onFrame drives
 * chatter and heartbeat, and does nothing outside play.
 */
#include "game/core/sound/GameSoundResPlayR.h"

#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/PlayerR.h"

namespace kf {
namespace {

constexpr float FirstChatterDelay = 5;
constexpr float ChatterInterval = 15;
constexpr float HeartbeatHealth = 50;
constexpr float QuietestRicochet = 0.1f;
constexpr int LastFootstep = 3;

} // namespace

void GameSoundResPlayR::PlayRicochet()
{
    if (!GameR::bSound || commonAudio->playing())
        return;
    const AudioClip clip = SoundSwitch::anyOf(ricochets);
    commonAudio->playOneShot(clip, Random::real(QuietestRicochet, 1));
}

void GameSoundResPlayR::footStep()
{
    if (!GameR::bSound || footStepAudio->playing())
        return;
    // The clips run 0, 1, 2, 3, 2, 1, 0, 1: the direction turns at either end before the step, so
    // index stays within 0 to 3. With fewer than four clips, at() throws.
    footStepAudio->play(footStepClips.at(std::size_t(index)));
    if (index >= LastFootstep)
        st = -1;
    else if (index <= 0)
        st = 1;
    index += st;
}

void GameSoundResPlayR::onCreate()
{
    gameSoundResPlayR = this;
    for (Ref<AudioSource>* source : {&commonAudio, &commonAudio2, &footStepAudio, &niceAudio, &hitAudio, &dieAudio,
                                     &heart_beatSoundAudio, &radioAudio})
        *source = object().add<AudioSource>();
    hitAudio->clip = dieAudio->clip = hit.empty() ? AudioClip() : hit.front();
    heart_beatSoundAudio->clip = radioAudio->clip = heart_beatSound;
}

void GameSoundResPlayR::onFrame()
{
    if (!GameR::playing())
        return;
    keepUpChatter();
    // Both bounds count: the heartbeat sounds at exactly 0 and 50, but not below 0.
    if (const float health = profile().blood; health >= 0 && health <= HeartbeatHealth)
        SoundSwitch::playIfIdle(heart_beatSoundAudio, heart_beatSound);
}

void GameSoundResPlayR::onDestroy()
{
    Log::info("Sound Clip Destroy");
    GamePlayR::gameSoundResPlay = nullptr;
}

void GameSoundResPlayR::keepUpChatter()
{
    // If play starts at second 100, the radio speaks at about 105, 115 and 130, as the interval
    // counts from the first frame of play and not from the first chatter.
    if (PlayRadioTime == 0) {
        after(FirstChatterDelay, [this] { PlayRadio(); });
        PlayRadioTime = Time::now();
    } else if (Time::now() - PlayRadioTime >= ChatterInterval) {
        PlayRadioTime = Time::now();
        PlayRadio();
    }
}

} // namespace kf
