// The game ended from outside after a record was made: by SIGTERM, SIGHUP or
// SIGINT (also while a modal box is open), by a logout, or by a lost display.
// Each way writes the record to the file, once, and the signals end the game
// the way Exit does, with exit code 0.

#include "ProbeProcess.h"
#include "RecordsTestHelpers.h"
#include "SolutionFileTestHelpers.h"
#include "SolutionFolderTest.h"

#include <gtest/gtest.h>

#include "records/LockedFile.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace records_test;

namespace {

// What the probe records: map 5, completed by the player in 3 pushes.
const std::vector<CPushEntry> kMap5 = {{0, 1, 1, 1}, {1, 1, 2, 1}, {2, 1, 3, 1}};
const CBytes kOther = RecordBytes(40, true, 6, 3);

class GameEndTest : public CSolutionFolderTest {
protected:
    CProbeRun Run(const std::string& how, bool bStderrUnread = false)
    {
        EXPECT_TRUE(WriteBytes(m_file, kOther));
        CProbeProcess probe(VD_GAME_END_PROBE, {m_dir.Path(), how}, {{"QT_QPA_PLATFORM", "offscreen"}}, bStderrUnread);
        return probe.Finish();
    }
    CBytes Expected() const { return Concat({kOther, RecordBytes(5, false, kMap5)}); }
};

} // namespace

TEST_F(GameEndTest, ASignalClosesTheGameAsExitDoesAndTheRecordIsWritten)
{
    struct CCase {
        const char* how;
        std::vector<std::string> lines;
    };
    const CCase cases[] = {
        {"SIGTERM", {"loop-ended|0", "done"}},
        {"SIGHUP", {"loop-ended|0", "done"}},
        {"SIGINT", {"loop-ended|0", "done"}},
        {"dialog", {"box-closed", "loop-ended|0", "done"}},   // the box's own loop ends too
        {"nohup", {"still-running", "loop-ended|0", "done"}}, // a hangup ignored at start stays ignored
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.how);
        const CProbeRun run = Run(c.how);
        EXPECT_EQ(run.signal, 0) << "ended by the signal itself";
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.lines, c.lines);
        EXPECT_EQ(ReadBytes(m_file), Expected());
    }
}

TEST_F(GameEndTest, ALostDisplayStillWritesTheRecordBeforeTheProcessEnds)
{
    // An X display ends the game through exit(), a Wayland one through
    // _exit() after its warning; both the same way here, with stderr a pipe
    // nobody reads (the warning must not end the game by SIGPIPE).
    for (const char* how : {"display-lost", "wayland-lost"}) {
        SCOPED_TRACE(how);
        const CProbeRun run = Run(how, true);
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exitCode, 0) << "exit code 1 would read as a missing file";
        EXPECT_TRUE(run.lines.empty()) << "the loop never returns on this road";
        EXPECT_EQ(ReadBytes(m_file), Expected());
    }
}

TEST_F(GameEndTest, AWarningToAStandardErrorStreamNobodyReadsDoesNotEndTheGame)
{
    const CProbeRun run = Run("stderr-closed", true);
    EXPECT_EQ(run.signal, 0) << "ended by SIGPIPE";
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"loop-ended|0", "done"}));
    EXPECT_EQ(ReadBytes(m_file), Expected());
}

// Another process holds the file's lock, so the game's last write-back
// waits; a kill during that wait must end it then and there, not be
// swallowed by a handler whose event loop is gone.
TEST_F(GameEndTest, ATerminationSignalStillEndsTheGameWhileItsLastWriteWaits)
{
    ASSERT_TRUE(WriteBytes(m_file, kOther));
    const int fd = open(m_file.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    CProbeProcess probe(VD_GAME_END_PROBE, {m_dir.Path(), "ending"}, {{"QT_QPA_PLATFORM", "offscreen"}});
    ASSERT_TRUE(probe.WaitForLine("ending"));
    const auto start = std::chrono::steady_clock::now();
    kill(probe.Pid(), SIGTERM);
    const CProbeRun run = probe.Finish();
    const auto waited = std::chrono::steady_clock::now() - start;
    close(fd);
    EXPECT_EQ(run.signal, SIGTERM);
    EXPECT_LT(waited, std::chrono::milliseconds(LOCK_WAIT_MS / 2)) << "the signal waited for the lock's bound";
    EXPECT_EQ(ReadBytes(m_file), kOther) << "the lock was never had";
}

// No box can be shown any more: the write-back's failure ends the process
// with its own exit code, and the file is not made again.
TEST_F(GameEndTest, ALostDisplayWithTheFileGoneEndsWithTheCodeOfAMissingFile)
{
    const CProbeRun run = Run("display-lost-file-gone");
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(ReadBytes(m_file).has_value());
}

TEST_F(GameEndTest, ALogoutWritesTheRecordAtOnceSoThatAKillAfterItLosesNothing)
{
    const CProbeRun run = Run("logout");
    EXPECT_EQ(run.signal, SIGKILL);
    EXPECT_EQ(run.lines, std::vector<std::string>{"committed"});
    EXPECT_EQ(ReadBytes(m_file), Expected());
}
