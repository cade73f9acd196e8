#include "game/enemies/gunman/GangsterSoundControllerNew.h"

#include "game/core/GamePlayR.h"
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
    m4a1ShootClip = SoundSwitch::anyOf(GamePlayR::gameSoundResPlay->m4shoot);
    ak47ShootClip = SoundSwitch::anyOf(GamePlayR::gameSoundResPlay->ak47Shoot);
}

void GangsterSoundControllerNew::playAfter(float delay, AudioClip clip)
{
    after(delay, [this, clip] { gAudio.play(clip); });
}

void GangsterSoundControllerNew::M4a1ClipSound()
{
    playAfter(0.5f, GamePlayR::gameSoundResPlay->m4clipout);
    playAfter(1.8f, GamePlayR::gameSoundResPlay->m4clipin);
}

void GangsterSoundControllerNew::AK47ClipSound()
{
    gAudio.play(GamePlayR::gameSoundResPlay->ak37Clipout);
    playAfter(1.6f, GamePlayR::gameSoundResPlay->ak47Clipin);
}

} // namespace kf
