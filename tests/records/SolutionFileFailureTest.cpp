// The solution file's failures, each in a child process that runs the real
// loading and write-back (the probe program): the beep, the message box with
// its exact text and caption, the exit code, and nothing after the box.

#include "ProbeProcess.h"
#include "SolutionFileTestHelpers.h"
#include "SolutionFolderTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const std::string kLoadNotFound = "Can not find the file \"ZuriZiv.dat\",game can not continue.";
const std::string kLoadError = "File error, game can not continue.";
const std::string kSaveNotFound = "Can not find the file \"ZuriZiv.dat\",can not record.";
const std::string kSaveError = "File error, can not record.";

std::string Box(const std::string& caption, const std::string& text)
{
    return "box|null|error|" + caption + "|" + text;
}

const std::vector<uint8_t> kOneRecord = {'M', '3', 13, 10, '{', 1, 2, 3, 4, '}', 13, 10};

class SolutionFileFailureTest : public CSolutionFolderTest {
protected:
    // asNobody: the probe runs without root rights, by default in a folder
    // it may write, where it could put a new file in place of root's.
    CProbeRun Run(std::vector<std::string> actions, bool asNobody = false, const CProbeEnv& faults = {},
                  mode_t folderMode = 0777)
    {
        actions.insert(actions.begin(), m_dir.Path());
        if (asNobody) {
            actions.insert(actions.begin(), "--as-nobody");
            chmod(m_dir.Path().c_str(), folderMode);
        }
        CProbeRun run = RunProbe(actions, FaultEnv(faults));
        if (run.exitCode == 77 && !run.lines.empty())
            skipReason = run.lines.back();
        return run;
    }
    std::string skipReason;
};

#define SKIP_IF_PROBE_SKIPPED()                                                                                        \
    if (!skipReason.empty())                                                                                           \
    GTEST_SKIP() << "needs a user without root rights: " << skipReason

} // namespace

TEST_F(SolutionFileFailureTest, MissingAtStartBeepsShowsTheBoxAndExitsWith1)
{
    const CProbeRun run = Run({"player:3:1"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"beep|exclamation", Box("voskel.sol", kLoadNotFound)}));
    EXPECT_FALSE(ReadBytes(m_file).has_value()) << "the file must never be created";
}

// Only a plain file holds records. Anything else under the name would read
// as an empty file (a FIFO, /dev/null) or as endless zeros (/dev/full), and
// the records of a whole run would be lost at its end.
TEST_F(SolutionFileFailureTest, AnythingButAPlainFileInItsPlaceIsAFileErrorWithExit2)
{
    struct CCase {
        const char* name;
        std::function<bool(const std::string&)> make;
        bool bOpens; // the open works and the check after it fails: the box names the full path
    };
    const CCase cases[] = {
        {"directory", [](const std::string& f) { return mkdir(f.c_str(), 0755) == 0; }, true},
        {"fifo", [](const std::string& f) { return mkfifo(f.c_str(), 0644) == 0; }, true},
        {"link to /dev/full", [](const std::string& f) { return symlink("/dev/full", f.c_str()) == 0; }, true},
        {"link to /dev/null", [](const std::string& f) { return symlink("/dev/null", f.c_str()) == 0; }, true},
        {"socket",
         [](const std::string& f) {
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un addr{};
             addr.sun_family = AF_UNIX;
             if (fd < 0 || f.size() >= sizeof addr.sun_path)
                 return false;
             f.copy(addr.sun_path, f.size());
             const bool bBound = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
             close(fd); // the socket file stays; nobody listens on it
             return bBound;
         },
         false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(m_file);
        ASSERT_TRUE(c.make(m_file));
        const CProbeRun run = Run({"player:3:1"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.lines,
                  (std::vector<std::string>{"beep|exclamation", Box(c.bOpens ? m_file : "voskel.sol", kLoadError)}));
    }
}

TEST_F(SolutionFileFailureTest, AFileWithoutReadPermissionIsAFileErrorWithExit2)
{
    ASSERT_TRUE(WriteBytes(m_file, kOneRecord));
    ASSERT_EQ(chmod(m_file.c_str(), 0), 0);
    const CProbeRun run = Run({}, true);
    SKIP_IF_PROBE_SKIPPED();
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"beep|exclamation", Box("voskel.sol", kLoadError)}));
}

TEST_F(SolutionFileFailureTest, DeletedWhileRunningAfterARecordChangedExitsWith1AndIsNotRecreated)
{
    ASSERT_TRUE(WriteBytes(m_file, kOneRecord));
    const CProbeRun run = Run({"player:7:2", "unlink"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"loaded|12", Box("voskel.sol", kSaveNotFound)}));
    EXPECT_FALSE(ReadBytes(m_file).has_value());
}

TEST_F(SolutionFileFailureTest, DeletedWhileRunningWithNothingChangedIsNoError)
{
    ASSERT_TRUE(WriteBytes(m_file, kOneRecord));
    const CProbeRun run = Run({"player:3:1", "unlink"}); // not shorter than the record: nothing changes
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"loaded|12", "done"}));
    EXPECT_FALSE(ReadBytes(m_file).has_value());
}

// The folder would let the probe put a new file in the old one's place; the
// file itself says no, and that is what counts.
TEST_F(SolutionFileFailureTest, AReadOnlyFileAtTheWriteBackExitsWith2AndKeepsItsBytes)
{
    ASSERT_TRUE(WriteBytes(m_file, kOneRecord));
    ASSERT_EQ(chmod(m_file.c_str(), 0444), 0);
    const CProbeRun run = Run({"solver:7:3"}, true);
    SKIP_IF_PROBE_SKIPPED();
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"loaded|12", Box("voskel.sol", kSaveError)}));
    EXPECT_EQ(ReadBytes(m_file), kOneRecord);
    EXPECT_EQ(FolderEntries(m_dir.Path()), std::vector<std::string>{"voskel.sol"});
}

// The new file is made beside the old one: in a folder the player may not
// write, the file cannot be replaced safely. The game says so and leaves it.
TEST_F(SolutionFileFailureTest, AFolderThePlayerMayNotWriteIsAFileErrorAtTheWriteBack)
{
    ASSERT_TRUE(WriteBytes(m_file, kOneRecord));
    const passwd* pw = getpwnam("nobody");
    if (geteuid() != 0 || pw == nullptr || chown(m_file.c_str(), pw->pw_uid, pw->pw_gid) != 0)
        GTEST_SKIP() << "needs root, to give the file to the user nobody";
    const CProbeRun run = Run({"solver:7:3"}, true, {}, 0755); // the folder stays root's
    SKIP_IF_PROBE_SKIPPED();
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"loaded|12", Box(m_file, kSaveError)}));
    EXPECT_EQ(ReadBytes(m_file), kOneRecord);
}

TEST_F(SolutionFileFailureTest, AFullDiskAtTheWriteBackExitsWith2AndKeepsTheOldFile)
{
    ASSERT_TRUE(WriteBytes(m_file, kOneRecord));
    const CProbeRun run = Run({"player:7:3"}, false, {{"VD_FAULT_AT", "bytes:0"}, {"VD_FAULT_ACTION", "fail"}});
    EXPECT_EQ(run.exitCode, 2);
    // Opening works; the write fails, and names the file by its full path.
    EXPECT_EQ(run.lines, (std::vector<std::string>{"loaded|12", Box(m_file, kSaveError)}));
    EXPECT_EQ(ReadBytes(m_file), kOneRecord);
    EXPECT_EQ(FolderEntries(m_dir.Path()), std::vector<std::string>{"voskel.sol"}) << "the new file is removed";
}

TEST_F(SolutionFileFailureTest, AFileTooBigForTheRecordsBufferIsAFileErrorWithExit2)
{
    // Sparse: 2 GiB of nothing on disk. Refused before any memory is taken.
    ASSERT_TRUE(WriteBytes(m_file, kOneRecord));
    ASSERT_EQ(truncate(m_file.c_str(), 2147483648LL), 0);
    const CProbeRun run = Run({});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"beep|exclamation", Box(m_file, kLoadError)}));
}

TEST_F(SolutionFileFailureTest, ASuccessfulWriteBackEndsNormally)
{
    ASSERT_TRUE(WriteBytes(m_file, kOneRecord));
    const CProbeRun run = Run({"solver:3:1"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"loaded|12", "done"}));
    EXPECT_EQ(ReadBytes(m_file), (std::vector<uint8_t>{'M', '3', 13, 10, '[', 0, 0, 1, 0, ']', 13, 10}));
}
