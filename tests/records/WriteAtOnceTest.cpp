// Records reach the file as they are made, not only when the game ends: a
// process killed right after a recording finds it on disk. A write that
// fails says so once and keeps the records for the next one. Another
// process holding the file's lock makes a write wait a bounded time only.
// Each case runs the real code in a child process (the records probe).

#include "ProbeProcess.h"
#include "RecordsTestHelpers.h"
#include "SolutionFileTestHelpers.h"
#include "SolutionFolderTest.h"

#include "records/LockedFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

using namespace records_test;

namespace {

const std::string kSaveError = "File error, can not record.";

const CBytes kOld = RecordBytes(40, true, 6, 3);

// Holds the file's lock, as a stopped game or a backup tool would, until
// let go of.
class CHeldLock {
public:
    explicit CHeldLock(const std::string& path) : m_fd(open(path.c_str(), O_RDWR | O_CLOEXEC))
    {
        m_bHeld = m_fd >= 0 && flock(m_fd, LOCK_EX) == 0;
    }
    ~CHeldLock() { Release(); }
    bool Held() const { return m_bHeld; }
    void Release()
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
    bool m_bHeld = false;
};

class WriteAtOnceTest : public CSolutionFolderTest {
protected:
    void SetUp() override
    {
        CSolutionFolderTest::SetUp();
        ASSERT_TRUE(WriteBytes(m_file, kOld));
    }
    CProbeRun Run(std::vector<std::string> actions)
    {
        actions.insert(actions.begin(), m_dir.Path());
        return RunProbe(actions);
    }
};

} // namespace

TEST_F(WriteAtOnceTest, AProcessKilledRightAfterARecordingFindsItInTheFile)
{
    struct CCase {
        const char* action;
        CBytes record;
    };
    const CCase cases[] = {
        {"player:7:3", RecordBytes(7, false, ProbeEntries(3))},
        {"solver:90:2", RecordBytes(90, true, ProbeEntries(2))},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.action);
        ASSERT_TRUE(WriteBytes(m_file, kOld));
        const CProbeRun run = Run({"writer", c.action, "idle", "kill"});
        EXPECT_EQ(run.signal, SIGKILL);
        EXPECT_EQ(run.lines, (std::vector<std::string>{"loaded|" + std::to_string(kOld.size()), "idle"}));
        EXPECT_EQ(ReadBytes(m_file), Concat({kOld, c.record}));
    }
    // Without the writer the same kill loses the record: the test sees what it claims to.
    ASSERT_TRUE(WriteBytes(m_file, kOld));
    EXPECT_EQ(Run({"player:7:3", "kill"}).signal, SIGKILL);
    EXPECT_EQ(ReadBytes(m_file), kOld);
}

TEST_F(WriteAtOnceTest, AFailedWriteSaysSoOnceAndTheRecordsReachTheFileWithTheNextWrite)
{
    // A folder in the file's place: every write fails, at the open.
    const CProbeRun run =
        Run({"writer", "dir", "player:7:3", "idle", "solver:8:2", "idle", "file", "player:9:1", "idle", "kill"});
    EXPECT_EQ(run.signal, SIGKILL);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"loaded|" + std::to_string(kOld.size()),
                                                   "box|null|error|voskel.sol|" + kSaveError, "idle", "idle", "idle"}))
        << "one box for the failure, not one per record";
    EXPECT_EQ(ReadBytes(m_file),
              Concat({kOld, RecordBytes(7, false, ProbeEntries(3)), RecordBytes(8, true, ProbeEntries(2)),
                      RecordBytes(9, false, ProbeEntries(1))}));
}

TEST_F(WriteAtOnceTest, AHeldLockEndsTheLastWriteWithTheFileErrorWithinItsBound)
{
    // Without the writer, and with it: a write of the writer's that waits
    // for the lock when the game ends gives the wait up to the last pass,
    // so the end waits the bound once and shows one box.
    for (const bool bWriter : {false, true}) {
        SCOPED_TRACE(bWriter ? "with the writer" : "the last pass alone");
        CHeldLock lock(m_file);
        ASSERT_TRUE(lock.Held());
        const auto start = std::chrono::steady_clock::now();
        const CProbeRun run =
            bWriter ? Run({"writer", "player:7:3", "pause:" + std::to_string(LOCK_WAIT_MS / 6)}) : Run({"player:7:3"});
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.lines, (std::vector<std::string>{"loaded|" + std::to_string(kOld.size()),
                                                       "box|null|error|" + m_file + "|" + kSaveError}));
        EXPECT_GE(waited, std::chrono::milliseconds(LOCK_WAIT_MS));
        EXPECT_LT(waited, std::chrono::milliseconds(LOCK_WAIT_MS * 3 / 2 + (bWriter ? LOCK_WAIT_MS / 6 : 0)));
        EXPECT_EQ(ReadBytes(m_file), kOld);
    }
}

TEST_F(WriteAtOnceTest, ALockLetGoWithinTheBoundIsWaitedFor)
{
    CHeldLock lock(m_file);
    ASSERT_TRUE(lock.Held());
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(LOCK_WAIT_MS / 4));
        lock.Release();
    });
    const CProbeRun run = Run({"player:7:3"});
    release.join();
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(ReadBytes(m_file), Concat({kOld, RecordBytes(7, false, ProbeEntries(3))}));
}
