/*
 * Cross-fades to the clip that a message names and ignores repeats of the current name, so a
 * sender may repeat it freely. Clips loop, except reloads and deaths, which play once; when a
 * reload has run out, `ReloadComplete` goes out.
 */
#include "game/enemies/sniper/GangsterAnimS.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Object.h"
#include "game/core/Messages.h"

namespace kf {

GangsterAnimS::GangsterAnimS()
{
    listen(Messages::playAnimByName, [this](std::string_view name) { playAnimByName(name); });
}

void GangsterAnimS::onCreate()
{
    clips = object().get<ClipPlayer>();
    clips->stopPlaying();
    clips->wrapMode = WrapMode::Loop;
    for (const char* run : {"run_shootfront_AK47", "run_shootfront_ShotGun", "run_shootup_AK47", "run_shootup_ShotGun"})
        clips->state(run).speed = 2;
}

void GangsterAnimS::onFrame()
{
    if (!bReload || clips->playing())
        return;
    bReload = false;
    // Forgetting the name lets the same reload clip be asked for again.
    current = {};
    object().send(Messages::ReloadComplete);
}

void GangsterAnimS::playAnimByName(std::string_view name)
{
    if (name == current)
        return;
    current = name;
    const bool reload = name.find("reload") != name.npos;
    if (reload || name.starts_with("die"))
        clips->state(name).wrapMode = WrapMode::Once;
    clips->crossFade(name);
    bReload |= reload;
}

} // namespace kf
