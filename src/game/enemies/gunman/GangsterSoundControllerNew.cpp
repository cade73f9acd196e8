/*
 * Turns a gunman's shot and reload messages into sounds from his one audio source. A shot plays at
 * once, while a reload runs as a chain of delayed steps, each scheduling the next. As the steps
 * share the source, a later sound cuts off an earlier one.
 */
#include "game/enemies/gunman/GangsterSoundControllerNew.h"

#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/sound/GameSoundResPlayR.h"

namespace kf {

GangsterSoundControllerNew::GangsterSoundControllerNew()
{
    listen(Messages::M4a1ShootSound, [this] { gAudio.play(m4a1ShootClip); });
    listen(Messages::AK47ShootSound, [this] { gAudio.play(ak47ShootClip); });
    listen(Messages::M4a1ClipSound, [this] { M4a1ClipSound(); });
    listen(Messages::AK47ClipSound, [this] { AK47ClipSound(); });
}

void GangsterSoundControllerNew::onStart()
{
    gAudio.addTo(object());
    // Both takes are drawn once here and kept for his lifetime, so the match's sound bank must
    // already be set.
    m4a1ShootClip = SoundSwitch::anyOf(GamePlayR::gameSoundResPlay->m4shoot);
    ak47ShootClip = SoundSwitch::anyOf(GamePlayR::gameSoundResPlay->ak47Shoot);
}

void GangsterSoundControllerNew::playThen(AudioClip clip, std::string_view step, float delay,
                                          std::function<void()> next)
{
    // `play` would stay silent by itself; returning here also keeps the next step from being
    // scheduled, which ends the chain.
    if (!GameR::bSound)
        return;
    gAudio.play(clip);
    after(step, delay, std::move(next));
}

void GangsterSoundControllerNew::M4a1ClipSound()
{
    // Unlike the other steps, this waits with the sound off too, though nothing of it is heard then.
    after("M4a1ClipOutSound", 0.5f, [this] { M4a1ClipOutSound(); });
}

void GangsterSoundControllerNew::M4a1ClipOutSound()
{
    // The magazine goes in 1.3 seconds after it came out, so 1.8 seconds after the reload message.
    playThen(GamePlayR::gameSoundResPlay->m4clipout, "M4a1ClipInSound", 1.3f, [this] { M4a1ClipInSound(); });
}

void GangsterSoundControllerNew::M4a1ClipInSound()
{
    gAudio.play(GamePlayR::gameSoundResPlay->m4clipin);
}

void GangsterSoundControllerNew::AK47ClipSound()
{
    // There is no wait before the first sound here: the magazine comes out at once and goes in 1.6
    // seconds later.
    playThen(GamePlayR::gameSoundResPlay->ak37Clipout, "AK47ClipInSound", 1.6f, [this] { AK47ClipInSound(); });
}

void GangsterSoundControllerNew::AK47ClipInSound()
{
    gAudio.play(GamePlayR::gameSoundResPlay->ak47Clipin);
}

} // namespace kf
