// The write-back under faults, in a child process with the write-fault shim
// preloaded: a full disk or an I/O error after every possible number of
// bytes, a failing fsync or rename, and the process killed at each of those
// points. Whatever happens, the old file stays byte for byte, and a failure
// that returns says so with the message and exit code of a file error.

#include "ProbeProcess.h"
#include "RecordsTestHelpers.h"
#include "SolutionFileTestHelpers.h"
#include "SolutionFolderTest.h"

#include <gtest/gtest.h>

#include <csignal>

using namespace records_test;

namespace {

const std::string kSaveError = "File error, can not record.";

// Four records; the run replaces map 7's, the second, by a shorter one and
// adds one for map 90, so the new file differs from the old one from the
// second record on.
const CBytes kOldFile = Concat({RecordBytes(3, false, 5, 1), RecordBytes(7, false, 9, 2), RecordBytes(50, true, 4, 3),
                                RecordBytes(12, false, 6, 4)});
const std::vector<std::string> kActions = {"player:7:4", "solver:90:2"};

class WriteBackFaultTest : public CSolutionFolderTest {
protected:
    void SetUp() override
    {
        CSolutionFolderTest::SetUp();
        ASSERT_TRUE(WriteBytes(m_file, kOldFile));
    }
    CProbeRun Run(const std::string& at, const std::string& action)
    {
        std::vector<std::string> args = kActions;
        args.insert(args.begin(), m_dir.Path());
        return RunProbe(args, FaultEnv({{"VD_FAULT_AT", at}, {"VD_FAULT_ACTION", action}}));
    }
    // What a killed write-back may leave beside the file: its unfinished new
    // file, hidden. Removed here so that every round starts alike.
    std::vector<std::string> EntriesButLeftovers()
    {
        std::vector<std::string> kept;
        for (const std::string& name : FolderEntries(m_dir.Path())) {
            if (name.rfind(".voskel.sol.", 0) == 0)
                std::filesystem::remove(m_dir.Path(name));
            else
                kept.push_back(name);
        }
        return kept;
    }
    // The length of the file a write-back without faults writes.
    size_t NewFileLength()
    {
        CTempDir clean;
        EXPECT_TRUE(WriteBytes(clean.Path("voskel.sol"), kOldFile));
        std::vector<std::string> args = kActions;
        args.insert(args.begin(), clean.Path());
        const CProbeRun run = RunProbe(args);
        EXPECT_EQ(run.exitCode, 0);
        const auto bytes = ReadBytes(clean.Path("voskel.sol"));
        EXPECT_TRUE(bytes.has_value());
        EXPECT_NE(bytes, kOldFile);
        return bytes ? bytes->size() : 0;
    }
    std::vector<std::string> FailureLines() const
    {
        return {"loaded|" + std::to_string(kOldFile.size()), "box|null|error|" + m_file + "|" + kSaveError};
    }
};

} // namespace

TEST_F(WriteBackFaultTest, AFailedWriteAfterAnyNumberOfBytesKeepsTheOldFileAndSaysSo)
{
    const size_t nLength = NewFileLength();
    ASSERT_GT(nLength, 0u);
    for (size_t n = 0; n < nLength; ++n) {
        SCOPED_TRACE("write fails after " + std::to_string(n) + " bytes");
        const CProbeRun run = Run("bytes:" + std::to_string(n), "fail");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.lines, FailureLines());
        ASSERT_EQ(ReadBytes(m_file), kOldFile);
        ASSERT_EQ(FolderEntries(m_dir.Path()), std::vector<std::string>{"voskel.sol"}) << "the new file is removed";
    }
}

TEST_F(WriteBackFaultTest, KilledAfterAnyNumberOfBytesKeepsTheOldFile)
{
    const size_t nLength = NewFileLength();
    ASSERT_GT(nLength, 0u);
    for (size_t n = 0; n <= nLength; ++n) {
        SCOPED_TRACE("killed after " + std::to_string(n) + " bytes");
        const CProbeRun run = Run("bytes:" + std::to_string(n), "kill");
        EXPECT_EQ(run.signal, SIGKILL);
        ASSERT_EQ(ReadBytes(m_file), kOldFile);
        ASSERT_EQ(EntriesButLeftovers(), std::vector<std::string>{"voskel.sol"});
    }
}

TEST_F(WriteBackFaultTest, AFailedOrKilledFlushOrRenameKeepsTheOldFile)
{
    for (const char* at : {"fsync", "rename"}) {
        SCOPED_TRACE(at);
        const CProbeRun failed = Run(at, "fail");
        EXPECT_EQ(failed.exitCode, 2);
        EXPECT_EQ(failed.lines, FailureLines());
        EXPECT_EQ(ReadBytes(m_file), kOldFile);
        EXPECT_EQ(FolderEntries(m_dir.Path()), std::vector<std::string>{"voskel.sol"});

        const CProbeRun killed = Run(at, "kill");
        EXPECT_EQ(killed.signal, SIGKILL);
        EXPECT_EQ(ReadBytes(m_file), kOldFile);
        EXPECT_EQ(EntriesButLeftovers(), std::vector<std::string>{"voskel.sol"});
    }
}

// A killed write-back leaves its unfinished new file beside the old one; the
// next write-back in the folder clears it away.
TEST_F(WriteBackFaultTest, TheNextWriteBackRemovesWhatAKilledOneLeft)
{
    const CProbeRun killed = Run("bytes:20", "kill");
    ASSERT_EQ(killed.signal, SIGKILL);
    ASSERT_EQ(FolderEntries(m_dir.Path()).size(), 2u) << "the unfinished new file stays behind";
    ASSERT_TRUE(WriteBytes(m_dir.Path(".voskel.sol.backup"), {1})); // the player's own: not ours to remove

    const CProbeRun run = RunProbe({m_dir.Path(), "player:7:3"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(FolderEntries(m_dir.Path()), (std::vector<std::string>{".voskel.sol.backup", "voskel.sol"}));
}

// An interrupted close after the new file is flushed, or an interrupted open
// of the file to lock it, loses nothing: the write-back goes on and succeeds.
TEST_F(WriteBackFaultTest, AnInterruptedCloseOrOpenIsNoFailure)
{
    CTempDir clean;
    ASSERT_TRUE(WriteBytes(clean.Path("voskel.sol"), kOldFile));
    std::vector<std::string> args = kActions;
    args.insert(args.begin(), clean.Path());
    ASSERT_EQ(RunProbe(args).exitCode, 0);
    const auto expected = ReadBytes(clean.Path("voskel.sol"));
    for (const char* at : {"close-eintr", "open-eintr"}) {
        SCOPED_TRACE(at);
        ASSERT_TRUE(WriteBytes(m_file, kOldFile));
        const CProbeRun run = Run(at, "fail");
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.lines, (std::vector<std::string>{"loaded|" + std::to_string(kOldFile.size()), "done"}));
        EXPECT_EQ(ReadBytes(m_file), expected);
        EXPECT_EQ(FolderEntries(m_dir.Path()), std::vector<std::string>{"voskel.sol"});
    }
}
