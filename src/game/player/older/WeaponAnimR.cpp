/*
 * Plays a gun model's clips as messages arrive and tells the objects above when an action has
 * ended. `bShoot` carries the state: starting an action clears it, and the first frame that finds
 * no clip playing sets it again and sends "setShoot" once. The bolt-action reload and the grenade
 * throw run in parts, chained by timers, and clear the flag only in their last part.
 */
#include "game/player/older/WeaponAnimR.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Object.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"
#include "game/core/PlayerR.h"
#include "game/core/catalog/WeaponManagerR.h"

namespace kf {

WeaponAnimR::WeaponAnimR()
{
    listen(Messages::draw, [this] { draw(); });
    listen(Messages::reload, [this] { reload(); });
    listen(Messages::shoot1, [this] { shoot1(); });
    listen(Messages::shootFast, [this] { shootFast(); });
    listen(Messages::idle, [this] { clips->crossFade("idle", 0.3f); });
    for (const Message<> ignored : {Messages::shoot1Loop, Messages::shootEmpty, Messages::BoltpullSound})
        listen(ignored, [] {});
}

void WeaponAnimR::onCreate()
{
    clips = object().get<ClipPlayer>();
    clips->stopPlaying();
}

void WeaponAnimR::onFrame()
{
    if (bShoot || clips->playing())
        return;
    // Set before sending, so that an action begun by the receiver during the message keeps its own
    // report owed.
    bShoot = true;
    object().sendUpwards(Messages::setShoot, true);
}

void WeaponAnimR::playAtSpeedOne(std::string_view clip)
{
    clips->state(clip).speed = 1;
    clips->play(clip);
}

void WeaponAnimR::playAndReport(std::string_view clip)
{
    bShoot = false;
    clips->play(clip);
}

void WeaponAnimR::draw()
{
    if (profile().curSelectedGun == GUNS::BOMB) {
        DeployBomb();
        return;
    }
    GameR::weaponManager->GetCurSelectWeapon().shootingInterval = shootingInterval();
    playAndReport("draw");
}

void WeaponAnimR::reload()
{
    switch (profile().curSelectedGun) {
    case GUNS::BOMB:
        // No clip starts here, so the report goes out in the next frame that finds nothing
        // playing.
        bShoot = false;
        break;
    case GUNS::AWP:
        // Holds the report back until `m3draw` at 1.5 seconds, even if the clip ends sooner.
        bShoot = true;
        clips->play("reload");
        after(0.1f, [this] { m3Insert(); });
        after(0.6f, [this] { m3Insert(); });
        after(1.5f, [this] { m3draw(); });
        break;
    default:
        playAndReport("reload");
    }
}

void WeaponAnimR::shoot1()
{
    if (profile().curSelectedGun == GUNS::BOMB) {
        PullinBomb();
        return;
    }
    // Stopping first lets a shot during the last one start its clip afresh.
    clips->stopPlaying();
    bShoot = false;
    playAtSpeedOne("shoot1");
}

void WeaponAnimR::shootFast()
{
    if (clips->playing("shootfast"))
        return;
    ClipState& state = clips->state("shootfast");
    state.wrapMode = WrapMode::PingPong;
    state.speed = 2.5f;
    clips->play("shootfast");
}

void WeaponAnimR::m3Insert()
{
    if (!object().sendUpwards(Messages::InsertshellSound))
        object().reportNoReceiver(Messages::InsertshellSound.name);
}

void WeaponAnimR::m3draw()
{
    object().sendUpwards(Messages::BoltpullSound);
    bShoot = false;
}

void WeaponAnimR::PullinBomb()
{
    // The pin takes 0.6 seconds and the throw 0.5, so the next grenade is deployed after 1.1.
    playAtSpeedOne("pullpin");
    after(0.6f, [this] { throwBomb(); });
}

void WeaponAnimR::throwBomb()
{
    playAtSpeedOne("throw");
    after(0.5f, [this] { DeployBomb(); });
}

float WeaponAnimR::shotClipLength() const
{
    return clips->state("shoot1").length;
}

float WeaponAnimR::shootingInterval() const
{
    return shotClipLength() * 0.22f;
}

float SniperAnim::shootingInterval() const
{
    // For a shot clip of half a second the intervals are 0.055 seconds for "v_sfgun", 0.33 for
    // "v_spas12ex2_2" and 0.11 by the base rule; "v_m249" models ignore the clip.
    const std::string& model = object().name;
    if (model.starts_with("v_m249"))
        return 0.067f;
    if (model == "v_sfgun")
        return shotClipLength() * 0.11f;
    return model == "v_spas12ex2_2" ? shotClipLength() * 0.66f : WeaponAnimR::shootingInterval();
}

} // namespace kf
