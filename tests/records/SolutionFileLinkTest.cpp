// A symbolic link in the solution file's place is followed only where no one
// but the player could have put it there or swapped what it leads to: the
// link and its folder are the player's, and neither its folder nor the
// folder of the file it leads to may be written by others. Otherwise the
// write fails with the file error, and nothing anywhere is written: not the
// target, not the link. Planted before the start or swapped in during the
// run, the same.

#include "ProbeProcess.h"
#include "RecordsTestHelpers.h"
#include "SolutionFileTestHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace records_test;

namespace {

const std::string kSaveError = "File error, can not record.";
const CBytes kOld = RecordBytes(40, true, 6, 3);
const CBytes kTheirs = RecordBytes(2, false, 3, 1);

class SolutionFileLinkTest : public ::testing::Test {
protected:
    CTempDir m_mine;   // the player's own folder (0700)
    CTempDir m_shared; // a folder everyone may write, as /tmp (1777)

    void SetUp() override
    {
        ASSERT_TRUE(m_mine.IsValid() && m_shared.IsValid());
        ASSERT_EQ(chmod(m_shared.Path().c_str(), 01777), 0);
    }
};

} // namespace

TEST_F(SolutionFileLinkTest, ALinkIsFollowedOnlyWhereNobodyElseCanWrite)
{
    struct CCase {
        const char* name;
        std::string folder; // where the game runs
        std::string target; // the real file
        std::string link;   // what voskel.sol is a link to
        bool planted;       // there before the start, else swapped in after the load
        bool followed;
    };
    const std::string sub = m_mine.Path("kept");
    ASSERT_TRUE(std::filesystem::create_directory(sub));
    ASSERT_EQ(chmod(sub.c_str(), 0755), 0);
    const CCase cases[] = {
        {"own folder to own folder", m_mine.Path(), sub + "/real.sol", "kept/real.sol", true, true},
        {"own folder into a world-writable folder", m_mine.Path(), m_shared.Path("real.sol"), m_shared.Path("real.sol"),
         true, false},
        {"a link in a world-writable folder", m_shared.Path(), sub + "/real.sol", sub + "/real.sol", true, false},
        {"swapped in during the run, into a world-writable folder", m_mine.Path(), m_shared.Path("real.sol"),
         m_shared.Path("real.sol"), false, false},
        {"swapped in during the run, own folders", m_mine.Path(), sub + "/real.sol", "kept/real.sol", false, true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.folder + "/voskel.sol";
        std::filesystem::remove(name);
        ASSERT_TRUE(WriteBytes(c.target, kTheirs));
        std::vector<std::string> args = {c.folder};
        if (c.planted) {
            ASSERT_EQ(symlink(c.link.c_str(), name.c_str()), 0);
        } else {
            ASSERT_TRUE(WriteBytes(name, kOld));
            args.push_back("link:" + c.link);
        }
        args.push_back("player:7:3");
        const CProbeRun run = RunProbe(args);
        const CBytes loaded = c.planted ? kTheirs : kOld;
        if (c.followed) {
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_EQ(ReadBytes(c.target), Concat({kTheirs, RecordBytes(7, false, ProbeEntries(3))}))
                << "the record went to the link's target";
        } else {
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.lines, (std::vector<std::string>{"loaded|" + std::to_string(loaded.size()),
                                                           "box|null|error|voskel.sol|" + kSaveError}));
            EXPECT_EQ(ReadBytes(c.target), kTheirs) << "nothing written through the link";
        }
        EXPECT_TRUE(std::filesystem::is_symlink(name)) << "the link stays a link";
        std::filesystem::remove(name);
        std::filesystem::remove(c.target);
    }
}
