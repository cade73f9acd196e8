/*
 * Builds the human and monster sounds out of synthesized cries, speech, thumps and noise, and
 * hands each result to the studio under a name and a level. Small helpers make the layers that
 * several sounds share, such as a breath, a voice under water or a bullet striking flesh. One
 * function each covers the player, the other people and a monster, and the last one is called
 * three times with a different pitch and size. `recordVoices` is the way in from outside.
 */
#include "Studio.h"

#include "bake/kit/sound/Voices.h"
#include "engine/math/Random.h"

#include <fmt/core.h>

namespace kf::bake {
namespace {

using namespace Vowels;

constexpr Speaker Commander{"en-us+m3", 28, 165};
constexpr Speaker Spotter{"en+m2", 42, 185};
constexpr Speaker Hostage{"en-us+m4", 82, 175};

Sound breath(float seconds, Vowel from, Vowel to)
{
    // Almost all air and no rasp, so the hertz hardly matter; the two vowels give the breath its
    // colour, and it swells over its first third.
    return cry({.seconds = seconds, .hertz = 150, .from = from, .to = to, .rasp = 0, .breath = 0.97f})
        .faded(seconds / 3, 0);
}

Sound underWater(const Sound& voice)
{
    // The bubbles run 0.2 s past the voice, so a cry of 0.4 s gets 0.6 s of them and they are
    // still rising when it has ended.
    const Sound bubbles = scattered(voice.seconds() + 0.2f, 16, [] { return bubble(Random::real(200, 800)); });
    return mix({{voice.lowpass(520, 2).shaped(Envelope::swing(0.6f, 0.4f, 17))}, {bubbles, 0.6f}});
}

Sound bulletInBody(float tuning)
{
    // One factor moves both layers together: a tuning of 0.8 puts the thump at 84 Hz and the burst
    // at 880 Hz.
    return mix({{thump(105 * tuning, 0.025f)}, {burst(1100 * tuning, 0.012f), 0.9f}}).driven(2);
}

void recordPlayer(const Studio& studio)
{
    studio.record("pain_little", Level::Signal, mix({{bulletInBody(0.8f)}, {cry({0.2f, 150, uh, oo}), 0.8f, 0.02f}}));
    studio.record("pain_big", Level::Voice,
                  mix({{bulletInBody(0.65f)}, {cry({0.45f, 185, ah, uh, 0.5f}), 0.9f, 0.02f}}));
    studio.record("pain_drown", Level::Signal, underWater(cry({0.4f, 170, uh, oo})));
    // The fall is timed against the cry of 1.1 s: the thump comes at 0.9 s and the clack at 1.02
    // s, both under its tail.
    studio.record("player_die", Level::Roar,
                  mix({{cry({1.1f, 195, ah, oh, 0.55f})}, {thump(58, 0.08f), 0.9f, 0.9f}, {clack(620), 0.5f, 1.02f}}));
    studio.record("player_drown", Level::Voice, underWater(cry({1.3f, 160, oh, oo, 0.5f})));
    studio.record("gasp", Level::Handling, breath(0.55f, oh, eh));
    studio.record("catch_breath", Level::Ambience,
                  mix({{breath(0.3f, uh, eh), 0.6f}, {breath(0.4f, ah, oh), 1, 0.33f}}).repeated(2, 0.8f));
    studio.record("jump", Level::Ambience, mix({{cry({0.14f, 135, uh, oo, 0.1f, 1, 0.7f})}, {rustle(0.22f), 0.5f}}));
}

void recordPeople(const Studio& studio)
{
    // The callback gets a tuning for each take and turns it into pitch and, inverted, into the
    // size of the speaker. At 1.1 the cry is at 220 Hz with a size of 0.91, so a higher voice also
    // sounds smaller.
    studio.takes("enemy_hit", 3, Level::Signal, [](float tuning) {
        return mix({{bulletInBody(tuning)}, {cry({0.24f, 200 * tuning, eh, uh, 0.4f, 1 / tuning}), 0.7f, 0.03f}});
    });
    studio.takes("enemy_die", 3, Level::Voice, [](float tuning) {
        return cry({0.7f / tuning, 250 * tuning, ah, tuning < 1 ? oh : uh, 0.45f, 1 / tuning}).reverberant(0.6f, 0.2f);
    });

    // A single text keeps the plain name, as in `go`, while several are numbered from 1, as in
    // `help1` to `help3`. Adding a second text to a single line therefore changes the name of the
    // first.
    const auto lines = [&](std::string_view name, float level, const Speaker& speaker, Sound (*treat)(const Sound&),
                           std::initializer_list<std::string_view> texts) {
        int take = 0;
        for (const std::string_view text : texts)
            studio.record(texts.size() == 1 ? std::string(name) : fmt::format("{}{}", name, ++take), level,
                          treat(speak(speaker, text)));
    };
    lines("help", Level::Roar, Hostage, shouted, {"Help me!", "Over here!", "Get me out!"});
    lines("thanks", Level::Roar, Hostage, shouted, {"Thank you!", "I owe you one!"});
    lines("radio", Level::Handling, Spotter, overRadio,
          {"Stay sharp.", "Watch your flank.", "Check the high ground.", "Command, we have contact.",
           "Keep your head down.", "Sector two, all quiet."});
    lines("nice", Level::Voice, Commander, overRadio, {"Nice shot!", "Head shot!", "Clean kill.", "Target down."});
    lines("go", Level::Voice, Commander, shouted, {"Follow me, go go!"});
    lines("defuse", Level::Voice, Spotter, overRadio, {"Working on the bomb. Cover me!"});
    lines("good_one", Level::Voice, Commander, overRadio, {"Good work, soldier."});
    lines("grenade_warning", Level::Roar, Spotter, shouted, {"Grenade!"});
}

/// A monster has two voices at once, a little apart, and the bigger it is the more the ground takes part.
void recordMonster(const Studio& studio, const std::string& name, float hertz, float size, float level)
{
    // The second voice lies 1.41 times higher at half strength and has a smaller throat. The
    // rumble's strength is `size - 1`, which is 0.05 for the zombie and 0.85 for the boss, so a
    // size below 1 would make it negative.
    const auto growl = [=](float seconds, float pitch, Vowel from, Vowel to) {
        const Sound voices = mix({
            {cry({seconds, hertz * pitch, from, to, 0.9f, size, 0.14f}), 1},
            {cry({seconds, hertz * pitch * 1.41f, from, to, 0.7f, size * 0.75f, 0.3f}), 0.5f},
            {noise(seconds).lowpass(130).faded(seconds / 5, seconds / 2), size - 1},
        });
        return voices.shaped(Envelope::swing(0.8f, 0.2f, 27 / size)).reverberant(0.35f * size, 0.15f);
    };
    studio.takes(name + "_roar", 3, level - 3, [&](float tuning) {
        // Both ends of the growl follow the tuning: above 1 it goes from eh to ah, below 1 from oh
        // to oo, and at exactly 1 from oh to ah. A low take is also longer.
        return growl(0.85f * size / tuning, tuning, tuning > 1 ? eh : oh, tuning < 1 ? oo : ah);
    });
    studio.takes(name + "_attack", 2, level, [&](float tuning) {
        return mix({{growl(0.38f, 1.5f * tuning, eh, ah)}, {swish(0.2f, 1900 / size, 500 / size), 0.7f, 0.1f}});
    });
    studio.takes(name + "_die", 2, level, [&](float tuning) { return growl(0.8f * size, 1.7f * tuning, ah, oo); });
    // Dividing by the size deepens the blow for a big body: the boss gets a tuning of 0.49 and a
    // thump near 51 Hz.
    studio.record(name + "_hit", level - 2,
                  mix({{bulletInBody(0.9f / size)}, {growl(0.2f, 1.35f, uh, oo), 0.7f, 0.02f}}));
}

} // namespace

void recordVoices(const Studio& studio)
{
    recordPlayer(studio);
    recordPeople(studio);
    recordMonster(studio, "zombie", 118, 1.05f, Level::Voice - 1);
    recordMonster(studio, "brute", 76, 1.4f, Level::Roar - 1);
    recordMonster(studio, "boss", 50, 1.85f, Level::Roar + 2);
}

} // namespace kf::bake
