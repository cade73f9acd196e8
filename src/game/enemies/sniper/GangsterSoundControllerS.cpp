/*
 * Turns the messages sent to a gangster into sounds. A shot, the shotgun's first clip message and
 * the death cry are handled on their own, while each reload runs as a chain in which one step
 * starts the timer of the next. The clips come from the shared sound bank.
 */
#include "game/enemies/sniper/GangsterSoundControllerS.h"

#include "game/core/GamePlayR.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/sound/GameSoundResPlayR.h"

namespace kf {

namespace {

// Shots that come faster than this, in seconds, share one sound.
constexpr float shortestShot = 0.11f;

const GameSoundResPlayR& bank()
{
    // Looked up on each message, so the bank need not exist yet when the component is constructed.
    return *GamePlayR::gameSoundResPlay;
}

} // namespace

GangsterSoundControllerS::GangsterSoundControllerS()
{
    listen(Messages::AK47ShootSound, [this] { playShot(bank().ak47Shoot); });
    listen(Messages::GunShootSound, [this] { playShot(bank().m4shoot); });
    listen(Messages::AK47ClipSound, [this] { AK47ClipSound(); });
    listen(Messages::GunClipSound, [this] { GunClipSound(); });
    listen(Messages::PlayerdDie, [this] { audio.playAny(bank().die); });
}

void GangsterSoundControllerS::playShot(const std::vector<AudioClip>& takes)
{
    if (!GameR::bSound || audio.justStarted(shortestShot))
        return;
    // Drawn once and then kept, whichever gun's message comes later.
    if (!shot)
        shot = SoundSwitch::anyOf(takes);
    audio.play(shot);
}

void GangsterSoundControllerS::AK47ClipSound()
{
    audio.play(bank().ak37Clipout);
    // The rifle's magazine goes in 1.7 s after it came out.
    after("AK47ClipInSound", 1.7f, [this] { AK47ClipInSound(); });
}

void GangsterSoundControllerS::AK47ClipInSound()
{
    audio.play(bank().ak47Clipin);
}

void GangsterSoundControllerS::GunClipSound()
{
    // The shotgun's steps add up: out at 0.3 s, in at 0.5 s, and the silent last step at 1.3 s.
    after("GunClipOutSound", 0.3f, [this] { GunClipOutSound(); });
}

void GangsterSoundControllerS::GunClipOutSound()
{
    audio.play(bank().m4clipout);
    after("GunClipInSound", 0.2f, [this] { GunClipInSound(); });
}

void GangsterSoundControllerS::GunClipInSound()
{
    audio.play(bank().m4clipin);
    after("GunBoltpullSound", 0.8f, [this] { GunBoltpullSound(); });
}

} // namespace kf
