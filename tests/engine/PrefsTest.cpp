/*
 * Checks that a store of typed values keeps them across reopening, killed processes, full disks
 * and read-only folders. Prefs is reached through static calls, so a test calls reopen() on its
 * own temporary folder before it touches a value. Parts that need a crash or a change of user run
 * in a forked child, and the parent then judges the files or the exit status left behind.
 */
#include "engine/storage/Prefs.h"
#include "engine/assets/Files.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>

namespace kf {

namespace {

class PrefsStore : public EngineTest {
protected:
    // Runs before the folder member is destroyed, so the store is closed while its files still
    // exist.
    ~PrefsStore() override { Prefs::close(); }

    void reopen() { ASSERT_TRUE(Prefs::open(folder.path)); }

    /// Runs `life` in another process, which is then killed.
    static void liveAndBeKilled(const std::function<void()>& life)
    {
        // The child must not return into the test runner, or the remaining tests would run twice.
        // SIGKILL also skips destructors and exit handlers, so nothing gets a last chance to
        // write.
        if (fork() == 0) {
            life();
            raise(SIGKILL);
        }
        wait(nullptr);
    }

    /// As on a full disk, no file can grow beyond `bytes`.
    static void limitFiles(rlim_t bytes)
    {
        // The default action of SIGXFSZ ends the process; with the signal ignored, the write fails
        // with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops, so an ordinary process can raise it again later.
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    TempFolder folder;
};

TEST_F(PrefsStore, KeepsTheKindOfEachValueAcrossARestart)
{
    reopen();
    Prefs::setInt("int", -7);
    Prefs::setFloat("float", 2);
    Prefs::setString("text", "12");
    Prefs::setString("flag", "True");
    reopen();

    EXPECT_EQ(Prefs::getInt("int"), -7);
    EXPECT_EQ(Prefs::getFloat("float"), 2);
    EXPECT_EQ(Prefs::getString("text"), "12");
    // A value of another kind gives the fallback 5; neither 2.0 nor "12" is converted.
    EXPECT_EQ(Prefs::getInt("float", 5), 5);
    EXPECT_EQ(Prefs::getInt("text", 5), 5);
    EXPECT_FALSE(Prefs::getBool("flag", true));
}

TEST_F(PrefsStore, AKillLosesOnlyWhatWasNotSaved)
{
    liveAndBeKilled([&] {
        reopen();
        Prefs::setInt("before the save", 1);
        Prefs::saveInt("saved", 2);
        Prefs::setInt("after the save", 3);
    });
    reopen();
    // 1 + 2 = 3: saving one key also writes what was set before it.
    EXPECT_EQ(Prefs::getInt("before the save") + Prefs::getInt("saved"), 3);
    EXPECT_FALSE(Prefs::has("after the save"));
}

TEST_F(PrefsStore, AFailedSaveLogsOnceAndIsTriedAgain)
{
    reopen();
    Prefs::saveInt("coins", 1);
    limitFiles(0);
    // Both saves below fail, yet one error is expected for the two.
    expectErrors(1);
    Prefs::saveInt("coins", 2);
    Prefs::saveInt("clips", 3);
    EXPECT_EQ(Prefs::getInt("coins"), 2);

    limitFiles(RLIM_INFINITY);
    Prefs::save();
    reopen();
    EXPECT_EQ(Prefs::getInt("coins"), 2);
    EXPECT_EQ(Prefs::getInt("clips"), 3);
}

TEST_F(PrefsStore, AFullDiskOrAReadOnlyFolderStillGivesWhatWasSaved)
{
    liveAndBeKilled([&] {
        reopen();
        Prefs::saveInt("coins", 1);
    });
    const auto expectCoinsWhile = [&](const std::function<void()>& hardship) {
        if (fork() == 0) {
            hardship();
            reopen();
            const int coins = Prefs::getInt("coins");
            Prefs::saveInt("coins", 2);
            // The exit status carries the value to the parent, and _exit keeps the child from
            // running the destructor that belongs to the parent's folder.
            _exit(coins);
        }
        int status = 0;
        wait(&status);
        EXPECT_EQ(WEXITSTATUS(status), 1);
    };
    const auto readOnly = [&] {
        constexpr uid_t nobody = 65534;
        for (const auto& file : std::filesystem::directory_iterator(folder.path))
            permissions(file, std::filesystem::perms(0444));
        std::filesystem::permissions(folder.path, std::filesystem::perms(0555));
        // Permission bits do not hold root back, so root becomes another user. This comes last,
        // because that user could not change the modes of files it does not own.
        ASSERT_TRUE(getuid() != 0 || setuid(nobody) == 0);
    };
    expectCoinsWhile([] { limitFiles(0); });
    expectCoinsWhile(readOnly);
    // Once more after a clean exit, which leaves no log file beside the store.
    std::filesystem::permissions(folder.path, std::filesystem::perms(0755));
    for (const auto& file : std::filesystem::directory_iterator(folder.path))
        permissions(file, std::filesystem::perms(0644));
    reopen();
    Prefs::close();
    expectCoinsWhile([] { limitFiles(0); });
    expectCoinsWhile(readOnly);
    std::filesystem::permissions(folder.path, std::filesystem::perms(0755));
}

TEST_F(PrefsStore, AnUnreadableStoreIsSetAsideAndNeverOverwritten)
{
    // The filler is also the number of the file set aside: the first round expects ".unreadable1"
    // full of '1', the second ".unreadable2" full of '2'.
    for (const std::uint8_t filler : {'1', '2'}) {
        const Bytes rubbish(5000, filler);
        Prefs::close();
        ASSERT_TRUE(Files::write(folder.path + "/prefs.db", rubbish));
        reopen();
        Prefs::saveInt("coins", 1);
        EXPECT_EQ(Files::read(folder.path + "/prefs.db.unreadable" + char(filler)), rubbish);
    }
    reopen();
    EXPECT_EQ(Prefs::getInt("coins"), 1);
}

} // namespace

} // namespace kf
