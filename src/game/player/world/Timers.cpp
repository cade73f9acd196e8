/*
 * Lets objects appear, fade or vanish by time, counted from their creation or start.
 */
#include "game/player/world/Timers.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace kf {

void Delay::onStart()
{
    show(false);
    // The timer has to run while the object is inactive, as `show(false)` has just hidden it.
    after(delayTime, [this] { DelayFunc(); });
}

void Delay::show(bool shown)
{
    for (const Ref<Object>& each : object().withDescendants())
        each->setActive(shown);
}

void DestroyEffect::onStart()
{
    startTime = Time::now();
}

void DestroyEffect::onFrame()
{
    if (Time::now() - startTime > duration)
        object().destroy();
}

void TimedObjectDestructor::onCreate()
{
    after(timeOut, [this] { DestroyNow(); });
    object().add<AudioSource>().play(bombClip);
}

void TimedObjectDestructor::DestroyNow()
{
    // Unparenting takes the front child off the list, so the list is read again on each pass
    // instead of being iterated while it shrinks.
    while (detachChildren && !object().children().empty())
        object().children().front()->setParent(nullptr);
    object().destroy();
}

Routine DelayedDestroyController::destroyLater()
{
    co_await Wait::seconds(destroyDelay);
    object().destroy();
}

void FadeOutDecals::onStart()
{
    startTime = Time::now();
}

void FadeOutDecals::onFrame()
{
    // Alpha falls by 1 a second: with a `markDuration` of 10, a mark that starts at alpha 1 is
    // invisible after about 11 seconds, but its object remains.
    if (Time::now() > startTime + float(markDuration))
        object().get<MeshRenderer>()->materials.at(0).color.a -= Time::delta();
    if (hitMesh && !hitMesh->enabled())
        object().parent()->destroy();
}

} // namespace kf
