// The game ended from outside after a record was made: by SIGTERM, SIGHUP or
// SIGINT (also while a modal box is open), by a logout, or by a lost display.
// Each way writes the record to the file, once, and the signals end the game
// the way Exit does, with exit code 0.

#include "ProbeProcess.h"
#include "RecordsTestHelpers.h"
#include "SolutionFileTestHelpers.h"
#include "SolutionFolderTest.h"

#include <gtest/gtest.h>

#include <csignal>

using namespace records_test;

namespace {

// What the probe records: map 5, completed by the player in 3 pushes.
const std::vector<CPushEntry> kMap5 = {{0, 1, 1, 1}, {1, 1, 2, 1}, {2, 1, 3, 1}};
const CBytes kOther = RecordBytes(40, true, 6, 3);

class GameEndTest : public CSolutionFolderTest {
protected:
    CProbeRun Run(const std::string& how)
    {
        EXPECT_TRUE(WriteBytes(m_file, kOther));
        CProbeProcess probe(VD_GAME_END_PROBE, {m_dir.Path(), how}, {{"QT_QPA_PLATFORM", "offscreen"}});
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
    const CProbeRun run = Run("display-lost");
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitCode, 0) << "exit code 1 would read as a missing file";
    EXPECT_TRUE(run.lines.empty()) << "the loop never returns on this road";
    EXPECT_EQ(ReadBytes(m_file), Expected());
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
