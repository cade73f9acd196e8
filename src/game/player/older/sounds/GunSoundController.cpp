/*
 * Runs a gun's sounds as a table of steps: each message looks up its step, plays that step's clip
 * and, if the step names a next one, answers that after a delay.
 */
#include "game/player/older/sounds/GunSoundController.h"

#include "engine/scene/Object.h"
#include "game/core/GameR.h"
#include "game/core/Messages.h"

#include <algorithm>

namespace kf {

GunSoundController::GunSoundController(std::vector<Step> chain) : steps(std::move(chain))
{
    // Defaults are added before the listeners, which are made from the finished table.
    if (!stepFor(Messages::ShootSound))
        steps.push_back({Messages::ShootSound, &GunSoundController::Shoot});
    if (!stepFor(Messages::BoltpullSound))
        steps.push_back({Messages::BoltpullSound, &GunSoundController::boltpull});
    for (const Step& step : steps)
        listen(step.message, [this, message = step.message] { answer(message); });
}

void GunSoundController::onCreate()
{
    audio = object().add<AudioSource>();
    audio->clip = Shoot;
    if (std::ranges::count(steps, Step::Source::Second, &Step::source) > 0) {
        audio2 = object().add<AudioSource>();
        audio2->clip = Shoot;
    }
}

const GunSoundController::Step* GunSoundController::stepFor(Message<> message) const
{
    const auto step = std::ranges::find(steps, message.name, [](const Step& each) { return each.message.name; });
    return step == steps.end() ? nullptr : &*step;
}

void GunSoundController::answer(Message<> message)
{
    // Checked at every step, so switching the sound off halfway ends the chain.
    if (!GameR::bSound)
        return;
    // Comes before the clip is read, so that `onShot` can choose `Shoot`.
    if (message.name == Messages::ShootSound.name)
        onShot();
    // Every message named by a `next` needs a step of its own, because the result is dereferenced.
    const Step& step = *stepFor(message);
    if (step.clip) {
        // A clip the model left unset still cuts off what the source was playing.
        AudioSource& source = *(step.source == Step::Source::First ? audio : audio2);
        if (this->*step.clip)
            source.play(this->*step.clip);
        else
            source.stopPlaying();
    }
    if (step.next)
        after(step.next->delay, [this, next = step.next->message] { answer(next); });
}

} // namespace kf
