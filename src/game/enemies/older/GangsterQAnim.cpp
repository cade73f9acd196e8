/*
 * Plays clips by name for GangsterQ, which reaches it through the callback set in onCreate(). The
 * name decides the handling: one that starts with "death" or contains "reload" plays once, and
 * others loop. When nothing is playing, onFrame() reports a reload that has ended and asks again
 * for a looping clip that was requested.
 */
#include "game/enemies/older/GangsterQAnim.h"

#include "engine/animation/ClipPlayer.h"
#include "game/enemies/older/GangsterQ.h"

namespace kf {

void GangsterQAnim::onCreate()
{
    clips = object().get<ClipPlayer>();
    clips->stopPlaying();
    clips->wrapMode = WrapMode::Loop;
    object().get<GangsterQ>()->callback = [this](std::string_view name) { playAnimByName(name); };
}

void GangsterQAnim::onFrame()
{
    if (clips->playing()) {
        bTest = false;
        return;
    }
    // The flag is cleared before the message goes out, so one reload sends one ReloadComplete.
    if (std::exchange(bReload, false))
        object().send(Messages::ReloadComplete);
    if (bTest)
        clips->crossFade(preAimName);
}

void GangsterQAnim::playAnimByName(std::string_view name)
{
    preAimName = name;
    if (name.starts_with("death"))
        return playOnce(name, bDeath);
    if (name.find("reload") != name.npos)
        return playOnce(name, bReload);
    clips->crossFade(name);
    bTest = true;
    // A reload that another clip cut short never ends, and must not keep the next one from starting.
    bReload = false;
}

void GangsterQAnim::playOnce(std::string_view name, bool& started)
{
    if (std::exchange(started, true))
        return;
    clips->state(name).wrapMode = WrapMode::Once;
    clips->crossFade(name);
    bTest = false;
}

} // namespace kf
