// The solution file's failures, each in a child process that runs the real
// loading and write-back (the probe program): the beep, the message box with
// its exact text and caption, the exit code, and nothing after the box.

#include "SolutionFileTestHelpers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string kLoadNotFound = "Can not find the file \"ZuriZiv.dat\",game can not continue.";
const std::string kLoadError = "File error, game can not continue.";
const std::string kSaveNotFound = "Can not find the file \"ZuriZiv.dat\",can not record.";
const std::string kSaveError = "File error, can not record.";

struct CProbeRun {
    int exitCode = -1; // -1: did not exit normally
    std::vector<std::string> lines;
};

CProbeRun RunProbe(const std::vector<std::string>& args)
{
    CProbeRun run;
    int fds[2];
    if (pipe(fds) != 0)
        return run;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> argv;
        static std::string probe = VD_RECORDS_PROBE;
        argv.push_back(probe.data());
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(probe.c_str(), argv.data());
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) != 0) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        out.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    size_t start = 0;
    for (size_t nl; (nl = out.find('\n', start)) != std::string::npos; start = nl + 1)
        run.lines.push_back(out.substr(start, nl - start));
    return run;
}

std::string Box(const std::string& caption, const std::string& text)
{
    return "box|null|error|" + caption + "|" + text;
}

const std::vector<uint8_t> kOneRecord = {'M', '3', 13, 10, '{', 1, 2, 3, 4, '}', 13, 10};

class SolutionFileFailureTest : public ::testing::Test {
  protected:
    CTempDir m_dir;
    std::string m_file;

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        m_file = m_dir.Path("voskel.sol");
    }
    CProbeRun Run(std::vector<std::string> actions, bool asNobody = false)
    {
        actions.insert(actions.begin(), m_dir.Path());
        if (asNobody) {
            actions.insert(actions.begin(), "--as-nobody");
            // The unprivileged probe must be able to reach the file.
            chmod(m_dir.Path().c_str(), 0755);
        }
        CProbeRun run = RunProbe(actions);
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

TEST_F(SolutionFileFailureTest, ADirectoryInItsPlaceIsAFileErrorWithExit2)
{
    ASSERT_EQ(mkdir(m_file.c_str(), 0755), 0);
    const CProbeRun run = Run({});
    EXPECT_EQ(run.exitCode, 2);
    // The open succeeds; the read fails, and names the file by its full path.
    EXPECT_EQ(run.lines, (std::vector<std::string>{"beep|exclamation", Box(m_file, kLoadError)}));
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

TEST_F(SolutionFileFailureTest, AReadOnlyFileAtTheWriteBackExitsWith2AndKeepsItsBytes)
{
    ASSERT_TRUE(WriteBytes(m_file, kOneRecord));
    ASSERT_EQ(chmod(m_file.c_str(), 0444), 0);
    const CProbeRun run = Run({"solver:7:3"}, true);
    SKIP_IF_PROBE_SKIPPED();
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"loaded|12", Box("voskel.sol", kSaveError)}));
    EXPECT_EQ(ReadBytes(m_file), kOneRecord);
}

TEST_F(SolutionFileFailureTest, AFullDiskAtTheWriteBackExitsWith2)
{
    ASSERT_EQ(symlink("/dev/full", m_file.c_str()), 0);
    const CProbeRun run = Run({"player:7:3"});
    EXPECT_EQ(run.exitCode, 2);
    // Opening works; the write fails, and names the file by its full path.
    EXPECT_EQ(run.lines, (std::vector<std::string>{"loaded|0", Box(m_file, kSaveError)}));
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
