/*
 * Plays a generated tone through audio sources and checks both their clocks and the sound that
 * comes out. run steps the engine and the loopback mix in turn, 10 ms at a time, and returns the
 * peaks of the last slice. As the clip is a tone followed by silence, loudness tells which half is
 * being heard. A test that checks sound opens the loopback device itself; before that, only the
 * clocks advance.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Wav.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace kf {
namespace {

struct Heard {
    float left = 0, right = 0;
};

/// Its one clip is a second long: half of it a tone, then half silence.
class AudioTest : public EngineTest {
protected:
    AudioTest()
    {
        // 8000 samples at 8000 Hz make one second. The tone's amplitude of 16000 is about half of
        // full scale, well above Loud.
        Wav wav{.rate = 8000, .samples = std::vector<std::int16_t>(8000)};
        for (int i = 0; i < 4000; ++i)
            wav.samples[i] = std::int16_t(16000 * std::sin(float(i) * 0.3f));
        Assets::setFolder(folder.path);
        // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(Files::write(folder.path + "/tone.wav", wav.encode()));
        // Needs the asset folder set and the file written first.
        source->clip = tone = AudioClip::load("tone");
    }

    // The device belongs to no fixture, so it is closed here and the next test starts without one.
    ~AudioTest() override { Audio::close(); }

    /// Runs the game and the mix side by side, and gives the peaks of the last frame.
    static Heard run(float seconds)
    {
        // 441 stereo pairs are 10 ms at 44100 Hz, one engine frame. The buffer is filled anew each
        // time, so the peaks describe only the last 10 ms.
        std::vector<float> stereo(2 * 441);
        // Rounded, so that a product falling just below a whole number does not lose a frame.
        for (long frame = 0; frame < std::lround(seconds * 100); ++frame) {
            Engine::frame(0.01f);
            Audio::renderLoopback(stereo);
        }
        Heard heard;
        for (std::size_t i = 0; i < stereo.size(); i += 2)
            heard = {std::max(heard.left, std::abs(stereo[i])), std::max(heard.right, std::abs(stereo[i + 1]))};
        return heard;
    }

    static constexpr float Loud = 0.1f, Silent = 0.002f;
    TempFolder folder;
    AudioClip tone;
    Ref<AudioSource> source = Object::create("Source").add<AudioSource>();
};

TEST_F(AudioTest, KeepsItsOwnClockWithoutADeviceAndAtTimeScaleZero)
{
    Time::setScale(0);
    source->pitch = 2;
    source->play();
    run(0.4f);
    // At pitch 2 the clip's clock runs double: 0.4 s gives 0.8, and 0.12 s more passes the end.
    // Time scale zero has no part in it.
    EXPECT_NEAR(source->time(), 0.8f, 0.01f);
    run(0.12f);
    EXPECT_FALSE(source->playing());

    source->loop = true;
    source->play();
    run(0.6f);
    // 0.6 s at pitch 2 is 1.2 s of clip, which wraps round to 0.2.
    EXPECT_NEAR(source->time(), 0.2f, 0.01f);
    source->object().setActive(false);
    EXPECT_FALSE(source->playing());
}

TEST_F(AudioTest, APausedClipGoesOnWhereItWas)
{
    Audio::open(Audio::Device::Loopback);
    source->play();
    EXPECT_GT(run(0.3f).left, Loud);
    source->pause();
    EXPECT_LT(run(2).left, Silent);
    EXPECT_FALSE(source->playing());
    source->play();
    // Resumes at 0.3 s and so reaches 0.4, still in the tone. 0.2 s more leads to 0.6, in the
    // silent half.
    EXPECT_GT(run(0.1f).left, Loud);
    EXPECT_LT(run(0.2f).left, Silent);
    EXPECT_NEAR(source->time(), 0.6f, 0.01f);
}

TEST_F(AudioTest, ADeviceThatOpensLateJoinsInAndSuspendingHoldsEverything)
{
    source->play();
    run(0.3f);
    Audio::open(Audio::Device::Loopback);
    // The clip is at 0.35 s here, still in the tone, since its clock ran before the device opened.
    EXPECT_GT(run(0.05f).left, Loud);
    Audio::setSuspended(true);
    EXPECT_LT(run(2).left, Silent);
    Audio::setSuspended(false);
    // The two suspended seconds do not count: the clip is at 0.4 s now, and at 0.6 s after the
    // next run.
    EXPECT_GT(run(0.05f).left, Loud);
    EXPECT_LT(run(0.2f).left, Silent);
    EXPECT_TRUE(source->playing());
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndFadesEvenly)
{
    Audio::open(Audio::Device::Loopback);
    Object& ears = Object::create("Ears");
    ears.add<AudioListener>();
    source->positional = true;
    source->minDistance = 10;
    source->maxDistance = 30;
    const auto hearAt = [&](Vec3 position) {
        source->object().setPosition(position);
        source->play();
        return run(0.1f);
    };
    const Heard near = hearAt({10, 0, 0});
    EXPECT_GT(near.right, near.left * 2);
    // 20 m is halfway between the two distances, so the volume is half; past 30 m nothing is
    // heard.
    EXPECT_NEAR(hearAt({20, 0, 0}).right, near.right / 2, 0.02f);
    EXPECT_LT(hearAt({31, 0, 0}).right, Silent);

    // Turned to face +x, the listener has +z on its left. The first source is still at 31 m and
    // adds nothing.
    ears.setEuler({0, 90, 0});
    Audio::playAt(tone, {0, 0, 10});
    const Heard turned = run(0.1f);
    EXPECT_GT(turned.left, std::max(Loud, turned.right * 2));
}

TEST_F(AudioTest, AFloodOfShotsNeitherClipsNorStealsTheMusic)
{
    Audio::open(Audio::Device::Loopback);
    source->loop = true;
    source->play();
    auto& gun = Object::create("Gun").add<AudioSource>();
    for (int shot = 0; shot < 200; ++shot)
        gun.playOneShot(tone);
    // 200 copies in step, each near half of full scale, would add up to almost 100 without a
    // limit.
    EXPECT_LE(run(0.2f).left, 1.01f);
    gun.stopPlaying();
    // After 5.2 s the loop is 0.2 s into its clip, so the tone must be heard if it survived.
    EXPECT_GT(run(5).left, Loud);
}

TEST_F(AudioTest, AMissingOrDamagedFileIsReportedWhenItIsLoaded)
{
    Bytes cut = Assets::bytes("tone.wav");
    // Keeps the start of the file but drops nearly all of its 16000 bytes of samples.
    cut.resize(100);
    ASSERT_TRUE(Files::write(folder.path + "/cut.wav", cut));
    EXPECT_THROW(AudioClip::load("cut"), AssetError);
    EXPECT_THROW(AudioClip::load("missing"), AssetError);
}

} // namespace
} // namespace kf
