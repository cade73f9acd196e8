/*
 * Synthesises the sounds of the menus and the signals of a match. Most join a click or a thump,
 * which gives an exact moment, to a short tune or a gliding tone, which gives the meaning: rising
 * for going ahead or gaining something, falling for going back or being refused. Nearly all are
 * one-shots recorded through the studio; the crystal's hum is a loop and is saved directly.
 */
#include "Studio.h"

#include "bake/kit/sound/Instruments.h"
#include "bake/kit/sound/Sequencer.h"

namespace kf::bake {
namespace {

using namespace band;

// Shared by the menu and match tunes so that they keep one pace; the next wave's march has its
// own.
constexpr Sequencer Quick{0.055f};

Sound blip(float fromHertz, float toHertz, float decay)
{
    // Six decays leave the end too faint to click. The cutoff is three times the final pitch, so a
    // falling blip must not start above that: 760 to 420 is cut at 1260 Hz and keeps its opening
    // note.
    return square(decay * 6, Envelope::glide(fromHertz, toHertz, decay)).lowpass(toHertz * 3).decayed(decay, 0.002f);
}

Sound coin(float hertz)
{
    // The overtones are not whole multiples of the pitch, which makes a clink of metal instead of
    // a musical note.
    return struck(hertz, 0.09f, {1, 1.73f, 2.33f, 3.9f});
}

/// Two seconds in which every part of the hum comes round a whole number of times.
Sound crystalHum()
{
    constexpr float Seconds = 2;
    Sound hum;
    // Each pitch must be a multiple of 0.5 Hz to fit the 2 s loop: 330.5 Hz makes 661 whole turns.
    // Close pairs beat in time with it as well, 220 against 221 twice and 660 against 662 four
    // times. Higher partials are softer, from about 0.35 at 110 Hz to 0.05 at the top.
    for (const float hertz : {110.f, 220.f, 221.f, 330.5f, 660.f, 662.f, 1320.f, 1323.5f, 1980.5f})
        hum.add(sine(2 * Seconds, hertz), 0, 110 / (hertz + 200));
    // The tone is made twice as long as the loop, fading in over its first half and out over its
    // second, before it is folded into 2 s.
    return hum.faded(Seconds, Seconds).looped(Seconds);
}

void recordButtons(const Studio& studio)
{
    // The blip trails the click by 8 ms, so the press is felt first. Going back uses the same
    // build with a falling blip.
    studio.record("button", Level::Button, mix({{clack(2100), 0.6f}, {blip(900, 1180, 0.016f), 1, 0.008f}}));
    studio.record(
        "button_start", Level::Signal,
        mix({{clack(900)}, {thump(80, 0.06f), 0.8f}, {blip(330, 880, 0.06f), 0.45f}}).reverberant(0.5f, 0.2f));
    studio.record("back", Level::Button, mix({{clack(1300), 0.5f}, {blip(760, 420, 0.028f), 1, 0.008f}}));
    studio.record("continue", Level::Button, mix({{clack(1700), 0.5f}, {Quick.notes(electricPiano, "D5 A5 -")}}));
    studio.record("menu_open", Level::Button, mix({{swish(0.25f, 400, 3200)}, {wood(420, 0.03f), 0.7f, 0.19f}}));
    studio.record("unlock", Level::Signal,
                  mix({{clack(1500).repeated(2, 0.07f), 0.7f},
                       {clack(650), 1, 0.18f},
                       {Quick.notes(bell, "E5 B5 E6+G#6 - - -"), 0.6f, 0.22f}}));
    studio.record("upgrading", Level::Button, mix({{clack(2800).repeated(5, 0.035f)}, {blip(500, 900, 0.04f), 0.3f}}));
    studio.record("level_up", Level::Voice,
                  mix({{swish(0.3f, 600, 5000), 0.4f}, {Quick.notes(brass, "F4 A4 C5 F4+C5+F5 - - - -")}})
                      .reverberant(0.8f, 0.25f));
}

void recordMatchSignals(const Studio& studio)
{
    studio.record("money", Level::Handling,
                  mix({{coin(2350), 0.7f}, {coin(2960), 0.6f, 0.05f}, {coin(3520), 1, 0.11f}}));
    studio.record("star", Level::Signal,
                  mix({{thump(110, 0.04f), 0.7f}, {Quick.notes(bell, "G6+D7 - -")}, {burst(8000, 0.09f), 0.2f}}));
    studio.record("pickup", Level::Signal,
                  mix({{rustle(0.15f), 0.5f}, {Quick.notes(electricPiano, "E5 G#5 B5 - -"), 1, 0.05f}}));
    // Two low, sinking blips, in contrast to the rising notes of a pickup that succeeds.
    studio.record("pickup_full", Level::Button,
                  mix({{blip(210, 190, 0.035f).repeated(2, 0.12f)}, {wood(300, 0.02f), 0.4f}}));
    const Sound spray = noise(0.4f).bandpass(5200, 1.5f).decayed(0.16f, 0.01f);
    studio.record(
        "medical", Level::Signal,
        mix({{clack(1900), 0.8f}, {spray, 0.6f, 0.08f}, {Quick.notes(strings, "C5+G5+E6 - - - -"), 0.5f, 0.15f}}));
    // Each wail lasts 0.42 s and they start 0.55 s apart, which leaves a short gap between them.
    const Sound siren = saw(0.42f, {{0, 430}, {0.3f, 690}}).bandpass(1200, 1.2f).driven(3).faded(0.02f, 0.06f);
    studio.record("warning", Level::Signal, siren.repeated(3, 0.55f).reverberant(0.9f, 0.3f));
    const Sequencer march{0.14f};
    studio.record("next_wave", Level::Voice,
                  mix({{march.beats(warDrum(58), "Xx.X")}, {march.notes(brass, "D3+A3 - . F3+C4 - - -"), 0.8f}})
                      .reverberant(1.1f, 0.3f));
    // Leaving slow motion mirrors this: here the swish and the tone sink, there they climb back.
    studio.record(
        "slow_in", Level::Signal,
        mix({{swish(0.7f, 3000, 200)}, {sine(0.9f, Envelope::glide(420, 50, 0.25f)).faded(0.05f, 0.5f), 0.6f}}));
    studio.record("slow_out", Level::Signal,
                  mix({{swish(0.5f, 200, 3000)}, {sine(0.5f, {{0, 55}, {0.5f, 420}}).faded(0.2f, 0.15f), 0.6f}}));
    // Not passed through Studio::record, since trimming could move the ends and break the seam of
    // the loop.
    crystalHum().save(studio.output, "crystal", Level::Ambience);
}

} // namespace

void recordSignals(const Studio& studio)
{
    recordButtons(studio);
    recordMatchSignals(studio);
}

} // namespace kf::bake
