/*
 * Runs the real programs and checks how they end. A start that cannot work, or an asset that is
 * missing or damaged, must stop the game with status 1 and one line that names the cause, while a
 * missing sound device only brings a warning. DamagedAsset builds a separate installation for each
 * asset, takes the asset away, and plays from the menu into a match, then again with broken
 * content in its place.
 */
#include "engine/assets/Files.h"
#include "engine/math/Random.h"
#include "support/Process.h"

#include <gmock/gmock.h>

namespace kf {

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

const std::string offscreen = "SDL_VIDEODRIVER=offscreen";

void expectRefusal(const Process::Ending& ending, const std::string& reason)
{
    EXPECT_EQ(ending.status, 1);
    // The pattern has to match the whole log, so a second line of any kind fails the test.
    EXPECT_THAT(ending.log, testing::MatchesRegex("krenfall: error: [^\n]*\n"));
    EXPECT_THAT(ending.log, HasSubstr(reason));
}

TEST(TheGame, RefusesInOneLineWhatItCannotRunOn)
{
    const std::string game = Process::path("krenfall");
    expectRefusal(Process({game, "--size", "big"}).finish(), "--size");
    expectRefusal(Process({game}, {"DISPLAY=:6543", "SDL_VIDEODRIVER=x11,wayland"}).finish(), "no display");
    // The offscreen driver gets the game past the search for a display, so that the OpenGL version
    // is what stops it.
    expectRefusal(Process({game}, {offscreen, "MESA_GLES_VERSION_OVERRIDE=2.0"}).finish(), "OpenGL ES 3");
}

TEST(TheGame, RunsSilentWithoutASoundDeviceAndSaysSoOnce)
{
    Process game({Process::path("krenfall"), "--size", "320x240"},
                 {offscreen, "ALSOFT_DRIVERS=alsa", "ALSA_CONFIG_PATH=/dev/null"});
    // The signal may only come after the warning, or the game could end before it has looked for a
    // sound device.
    while (game.log().empty())
        usleep(10'000);
    game.signal(SIGTERM);
    const Process::Ending ending = game.finish();
    EXPECT_EQ(ending.status, 0);
    EXPECT_EQ(ending.log, "krenfall: warning: There is no sound device: the game runs silent\n");
}

TEST(TheGame, RefusesASecondCopyOnTheSameDataFolder)
{
    const TempFolder data;
    const Process::Words playtest{Process::path("krenfall-playtest"), "--data-dir", data.path};
    Process first(playtest);
    // Waiting for this answer makes sure that the first copy is up before the second one starts.
    first.ask("message AddCoins 7");
    expectRefusal(Process({Process::path("krenfall"), "--data-dir", data.path}, {offscreen}).finish(),
                  "already running");
    // The refused copy must leave the first one at work and its data whole: 3000, 7 and 20 make
    // the 3027 that a later run reads back.
    first.ask("message AddCoins 20");
    EXPECT_EQ(first.finish().log, "");
    EXPECT_THAT(Process(playtest).ask("step 1"), HasSubstr(R"("coins": 3027,)"));
}

/// An installation of its own, whose files are links to the real ones.
class DamagedAsset : public testing::TestWithParam<std::string> {
protected:
    DamagedAsset()
    {
        fs::create_directories(program.parent_path());
        fs::copy_file(Process::path(program.filename()), program);
        const fs::path real = fs::canonical(Assets::path(""));
        for (const auto& entry : fs::recursive_directory_iterator(real)) {
            const fs::path link = assets / entry.path().lexically_relative(real);
            fs::create_directories(link.parent_path());
            if (!entry.is_directory())
                fs::create_symlink(entry, link);
        }
        // Only the link goes. It has to be gone before expectRefusalWith writes here, as writing
        // through it could change the real asset.
        fs::remove(file);
    }

    /// From the menu into the first match, with a look at each.
    Process::Ending play()
    {
        Process game({program, "--ads", "off", "--size", "400x240"});
        const std::string look = "screenshot " + prefix.path + "/screen.png";
        game.send(look);
        for (const std::string button :
             {"Play", "Defense", "BuyM", "Upgrade", "Weapon", "LW8", "BuyClipsButton", "TabMap", "Map1", "Play"})
            game.send("tap " + button + "\nstep 20");
        game.send("step 300\n" + look);
        return game.finish();
    }

    void expectRefusalWith(std::span<const std::uint8_t> content)
    {
        ASSERT_TRUE(Files::write(file, content));
        expectRefusal(play(), file.filename());
    }

    // The paths below are built from prefix, so it has to stay declared before them.
    TempFolder prefix;
    const fs::path program = prefix.path + "/bin/krenfall-playtest";
    const fs::path assets = prefix.path + "/share/krenfall";
    const fs::path file = assets / GetParam();
};

TEST_P(DamagedAsset, EndsTheGameWithOneLineThatNamesIt)
{
    // A sprite without a file draws nothing, by design.
    if (!GetParam().starts_with("sprites/"))
        expectRefusal(play(), file.filename());

    Bytes content = Assets::bytes(GetParam());
    expectRefusalWith(std::span(content).first(content.size() / 3));

    // The start stays, so that the file is taken for what it is. Any samples are a sound, though.
    RandomStream random;
    // In a WAV file the first 12 bytes are the RIFF header, so the noise begins with the first
    // chunk. The other assets listed below must have at least 128 bytes, since subspan needs its
    // offset to lie within the content.
    for (std::uint8_t& byte : std::span(content).subspan(file.extension() == ".wav" ? 12 : 128))
        byte = std::uint8_t(random.integer(1, 256));
    expectRefusalWith(content);
}

// A test name may hold only letters, digits and underscores, and 11 characters cut
// GemunuLibre-ExtraBold just before its hyphen. The shortened names must also differ from each
// other.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedAsset,
                         testing::Values("models/weapons/M16.glb", "navigation/map1.nav", "Audio/back.wav",
                                         "sprites/coin.png", "textures/smoke.png", "shaders/surface.frag",
                                         "fonts/GemunuLibre-ExtraBold.otf", "Weapons.xml", "props.xml",
                                         "publisher.json"),
                         [](const auto& kind) { return fs::path(kind.param).stem().string().substr(0, 11); });

} // namespace

} // namespace kf
