/*
 * Tests the sequencer by measuring pitch, and the baked sounds by their samples: level,
 * differences between files, loop seams and rapid fire. The baked files are loaded as floats, so
 * the same Sound methods measure both kinds.
 */
#include "bake/kit/sound/Sequencer.h"
#include "bake/kit/sound/Sources.h"
#include "engine/assets/Wav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace kf::bake {
namespace {

Sound baked(const std::string& name)
{
    Sound sound;
    // Maps 16-bit samples to the range from -1 to just below 1.
    for (const std::int16_t sample : Wav::load("Audio/" + name + ".wav").samples)
        sound.samples.push_back(float(sample) / 32768);
    return sound;
}

float pitchBetween(const Sound& sound, float from, float to)
{
    int cycles = 0;
    // Counts upward zero crossings, one per cycle of a plain tone: 880 in two seconds make 440 Hz.
    // A stretch of silence counts none.
    for (auto i = std::size_t(from * Sound::rate); i + 1 < std::size_t(to * Sound::rate); ++i)
        cycles += sound.samples.at(i) < 0 && sound.samples.at(i + 1) >= 0;
    return float(cycles) / (to - from);
}

TEST(Sequencer, PlaysHoldsAndRestsAtPitch)
{
    const Instrument tone = [](float hertz, float seconds) { return sine(seconds, hertz); };
    // Four steps of one second: A4, its hold, a rest and Bb3. The bar line takes no time.
    const Sound tune = Sequencer{1}.notes(tone, "A4 - | . Bb3");
    EXPECT_FLOAT_EQ(tune.seconds(), 4);
    EXPECT_NEAR(pitchBetween(tune, 0, 2), 440, 1);
    EXPECT_EQ(pitchBetween(tune, 2, 3), 0);
    EXPECT_NEAR(pitchBetween(tune, 3, 4), 233.1, 1.5);
    // The "1" picks the second note of each chord, and -1 lowers it an octave: F#4 at 370 Hz
    // becomes 185 Hz.
    EXPECT_NEAR(pitchBetween(Sequencer{1}.accompany(tone, "C4+E4 D4+F#4", "1", -1), 1, 2), 185, 1.5);
    EXPECT_THROW(Sequencer{1}.notes(tone, "H4"), std::runtime_error);
}

TEST(BakedSounds, AreAudibleUnclippedAndAllDifferent)
{
    std::set<std::vector<float>> heard;
    for (const auto& file : std::filesystem::directory_iterator(Assets::path("Audio"))) {
        const std::string name = file.path().stem();
        const Sound sound = baked(name);
        EXPECT_GT(sound.peak(), 0.03f) << name;
        EXPECT_LT(sound.peak(), 0.95f) << name;
        // Inserting fails if an earlier file had exactly the same samples.
        EXPECT_TRUE(heard.insert(sound.samples).second) << name;
    }
    EXPECT_FALSE(heard.empty());
}

TEST(BakedSounds, LoopsDoNotClickAtTheirSeam)
{
    for (const char* name : {"menubg", "shopbg", "weapons", "crystal", "heartbeat", "ambience_map1", "ambience_map2",
                             "ambience_map3", "ambience_map4", "ambience_map5"}) {
        // A click is a step across the seam that is steeper than those just before it.
        const std::vector<float> samples = baked(name).samples;
        // The floor keeps a loop that ends in silence from being held to a step of zero.
        float steepest = 0.001f;
        // Covers the last fiftieth of a second.
        for (std::size_t i = samples.size() - Sound::rate / 50; i < samples.size(); ++i)
            steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
        EXPECT_LE(std::abs(samples.front() - samples.back()), steepest * 1.5f) << name;
    }
}

TEST(BakedSounds, SustainedFireStaysBelowFullScaleAndAboveTheMusic)
{
    constexpr float FireVolume = 0.9f;
    const std::pair<std::string, float> guns[] = {{"M16", 0.11f},  {"AK47", 0.12f}, {"P90", 0.075f},
                                                  {"M249", 0.09f}, {"MG3", 0.065f}, {"Gatling", 0.05f}};
    const float music = baked("menubg").loudness();
    for (const auto& [gun, interval] : guns) {
        // Shots follow each other faster than their tails fade, so overlaps can raise the peak
        // above that of one shot. For the M16, the last of 20 starts after 19 * 0.11 = 2.09 s.
        const Sound fire = baked(gun + "_fire").repeated(20, interval);
        // The peak is judged at the volume of FireVolume, so the raw sum may reach about 1.11.
        EXPECT_LT(fire.peak() * FireVolume, 1) << gun;
        EXPECT_GT(fire.loudness(), music + 4) << gun;
    }
}

} // namespace
} // namespace kf::bake
