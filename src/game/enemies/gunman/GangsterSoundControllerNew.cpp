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

void GangsterSoundControllerNew::M4a1ClipSound()
{
    after("M4a1ClipOutSound", 0.5f, [this] { M4a1ClipOutSound(); });
}

void GangsterSoundControllerNew::M4a1ClipOutSound()
{
    gAudio.play(GamePlayR::gameSoundResPlay->m4clipout);
    after("M4a1ClipInSound", 1.3f, [this] { M4a1ClipInSound(); });
}

void GangsterSoundControllerNew::M4a1ClipInSound()
{
    gAudio.play(GamePlayR::gameSoundResPlay->m4clipin);
}

void GangsterSoundControllerNew::AK47ClipSound()
{
    gAudio.play(GamePlayR::gameSoundResPlay->ak37Clipout);
    after("AK47ClipInSound", 1.6f, [this] { AK47ClipInSound(); });
}

void GangsterSoundControllerNew::AK47ClipInSound()
{
    gAudio.play(GamePlayR::gameSoundResPlay->ak47Clipin);
}

} // namespace kf
