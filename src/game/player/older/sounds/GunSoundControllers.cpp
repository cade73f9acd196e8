/*
 * Builds the sound table of each gun model. Many guns only give the delays of their reload, which
 * `reloadAfter` turns into a chain, while others spell out their steps and may tie a bolt sound to
 * the shot. The knife and the rotary gun hook into the shot itself, one to choose its clip and the
 * other to track the barrels' spin.
 */
#include "game/player/older/sounds/GunSoundControllers.h"

#include "game/core/Messages.h"
#include "game/core/sound/SoundSwitch.h"

namespace kf {
namespace {

using namespace Messages;
using Gun = GunSoundController;
using Next = Gun::Step::Next;

/// The clip comes out, and goes in again in as many steps as there are delays before them.
std::vector<Gun::Step> reloadAfter(std::initializer_list<float> delays)
{
    const Gun::Step clipIn[] = {{ClipInSound, &Gun::clipin},
                                {ClipInSound2, &Gun::clipin2},
                                {ClipInSound3, &Gun::clipin3},
                                {ClipInSound4, &Gun::clipin4}};
    std::vector<Gun::Step> steps{{ClipSound, &Gun::clipout}};
    // With delays of 1, 1.2 and 1.5 the clip comes out at once and goes in at 1, 2.2 and 3.7
    // seconds. There can be at most four delays, one for each entry of `clipIn`.
    for (const float delay : delays) {
        const Gun::Step& step = clipIn[steps.size() - 1];
        // Links the previous step, so it has to come before the new one is added.
        steps.back().next = Next{delay, step.message};
        steps.push_back(step);
    }
    return steps;
}

} // namespace

AK47SoundController1::AK47SoundController1() : Gun(reloadAfter({1.6f})) { }

An94SoundController::An94SoundController() : Gun(reloadAfter({0.9f})) { }

AnacondaSoundController::AnacondaSoundController() : Gun(reloadAfter({0.9f})) { }

As50gSoundController::As50gSoundController() : Gun(reloadAfter({1.9f})) { }

Balrog1SoundController::Balrog1SoundController() : Gun(reloadAfter({1.1f})) { }

Hk23SoundController::Hk23SoundController() : Gun(reloadAfter({1.1f, 1.1f})) { }

M60gSoundController::M60gSoundController() : Gun(reloadAfter({1, 1, 0.5f, 0.5f})) { }

Mg3SoundController::Mg3SoundController() : Gun(reloadAfter({1, 1.2f, 1.5f})) { }

QbarrelSoundController::QbarrelSoundController() : Gun(reloadAfter({0.8f, 1.5f})) { }

SfgunSoundController::SfgunSoundController() : Gun(reloadAfter({1.5f})) { }

// The shot plays on the second source, so the bolt sounds 0.6 and 1.1 seconds later don't cut it
// off. A reload sounds at 0, 1, 1.5 and 2 seconds. The silent bolt step replaces the default,
// which would otherwise answer the model's own bolt message as well.
Awp1BLTSoundController::Awp1BLTSoundController()
    : Gun({
        {ShootSound, &Gun::Shoot, Next{0.6f, JujiBoltpullSound}, Gun::Step::Source::Second},
        {ClipSound, &Gun::clipout, Next{1, ClipInSound}},
        {ClipInSound, &Gun::clipin, Next{0.5f, JujiBoltpullSound}},
        {JujiBoltpullSound, &Gun::boltpullback, Next{0.5f, JujiBoltpull2Sound}},
        {JujiBoltpull2Sound, &Gun::boltpullforward},
        {BoltpullSound, nullptr},
    })
{
}

// The bolt follows 0.85 seconds after the clip comes out, in the default step.
M4SoundController::M4SoundController()
    : Gun({
        {ClipSound, &Gun::clipout, Next{0.25f, ClipInSound}},
        {ClipInSound, &Gun::clipin, Next{0.6f, BoltpullSound}},
    })
{
}

// The bolt plays on the shot's own source, and cuts off what is left of the shot after half a
// second.
Spas12ex2SoundController::Spas12ex2SoundController()
    : Gun({
        {ShootSound, &Gun::Shoot, Next{0.5f, BoltpullSound}},
        {ClipSound, &Gun::clipout, Next{1.5f, ClipInSound}},
        {ClipInSound, &Gun::clipin},
        {InsertshellSound, &Gun::clipin},
    })
{
}

Trg42SoundController::Trg42SoundController()
    : Gun({
        {ShootSound, &Gun::Shoot, Next{0.6f, JujiBoltpullSound}, Gun::Step::Source::Second},
        {ClipSound, &Gun::clipout, Next{1.4f, ClipInSound}},
        {ClipInSound, &Gun::clipin, Next{0.8f, JujiBoltpullSound}},
        {JujiBoltpullSound, &Gun::boltpull},
        {BoltpullSound, nullptr},
    })
{
}

// An empty chain leaves only the two default steps.
KnifeSoundController::KnifeSoundController() : Gun(std::vector<Step>())
{
    listen(ShootEmptySound, [this] { SoundSwitch::play(audio, shootEmpty); });
}

void KnifeSoundController::onShot()
{
    Shoot = SoundSwitch::anyOf(shoot);
}

M249SoundController::M249SoundController() : Gun(reloadAfter({1.6f}))
{
    listen(Messages::SpinUpDown, [this] { SpinUpDown(); });
    listen(Messages::SpinDownOver, SpinDownOver);
    listen(Messages::SpinUpOver, SpinUpOver);
}

void M249SoundController::onShot()
{
    bSpinDown = true;
    hasSpinDown = false;
}

void M249SoundController::SpinUpDown()
{
    constexpr float SpinDownTime = 1.669f;
    // Repeated messages do nothing until another shot clears the flag.
    if (hasSpinDown)
        return;
    after(SpinDownTime, SpinDownOver);
    hasSpinDown = bSpinUp = true;
    // After other clips the barrels wind down without a sound, though the flags still change.
    if (const std::string_view last = audio->clip.name(); last == "m134-2" || last == "m134_spinup_0")
        SoundSwitch::play(audio, spindown);
}

void M249SoundController::SpinDownOver()
{
    bSpinDown = hasSpinUp = false;
    bSpinUp = true;
}

void M249SoundController::SpinUpOver()
{
    bSpinUp = hasSpinUp = false;
}

} // namespace kf
