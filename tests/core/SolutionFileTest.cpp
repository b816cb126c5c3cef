// The solution file read at start and written back at the end, on paths that
// succeed (the failures end the process and are tested from a child process).

#include "RecordsTestHelpers.h"
#include "SolutionFileTestHelpers.h"

#include "board/CBoard.h"
#include "fakes/FakePlatform.h"
#include "records/SolutionFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

using namespace records_test;

namespace {

// Tests here put known bytes into a file in a temporary folder and construct a CBoard on its path,
// which loads the records. Where a recording should reach the disk, the board usually sits in an
// inner block: its end triggers the write-back, so the file must be read after the closing brace.
// Expected bytes come from RecordsTestHelpers.h, not from the code under test.
class SolutionFileTest : public ::testing::Test {
protected:
    CFakePlatform m_platform;
    CFakeBoardWindow m_window;
    CTempDir m_dir;
    std::string m_file;

    void SetUp() override
    {
        // Only the path is made here, not the file, so a test writes its own starting content, if
        // only Write({}).
        ASSERT_TRUE(m_dir.IsValid());
        m_file = m_dir.Path("voskel.sol");
    }
    // Boards local to a test body are gone by now, so a message or beep raised during their final
    // write-back is caught as well.
    void TearDown() override
    {
        EXPECT_TRUE(m_platform.m_messages.empty());
        EXPECT_TRUE(m_platform.m_beeps.empty());
    }
    // A failed ASSERT here leaves only this helper: the test is marked failed but its body runs
    // on.
    void Write(const CBytes& bytes) { ASSERT_TRUE(WriteBytes(m_file, bytes)); }
    // An unreadable file gives bytes that match no expected record, so the comparison fails with a
    // readable value.
    CBytes Read() const { return ReadBytes(m_file).value_or(Text("<missing>")); }

    // Records a player completion of nMap the way the board's completion does.
    static void CompleteAsPlayer(CBoard& board, int nMap, const std::vector<CPushEntry>& entries)
    {
        // RecordSolution is handed only the pushes, so the map number and the lookup of its
        // present record must be set on the board first.
        board.m_nMap = nMap;
        board.FindRecord(nMap);
        FillList(board.m_pushHistory, entries);
        board.RecordSolution(board.m_pushHistory);
    }
};

// Map 1 of the catalogue solved in its 6 pushes, as arrow-key steps.
const CDirection kMap1Solution[] = {
    {0, 1}, {0, -1}, {0, -1}, {1, 0}, {-1, 0}, {0, 1}, {-1, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, -1},
};

} // namespace

TEST_F(SolutionFileTest, LoadingReadsTheWholeFileByteForByte)
{
    const std::vector<CPushEntry> tricky = {{13, 10, 0, 13}, {10, 13, 10, 0}};
    const CBytes bytes = Concat({RecordBytes(5, false, tricky), RecordBytes(134, true, 3)});
    Write(bytes);
    CBoard board(m_file.c_str());
    EXPECT_EQ(board.m_hRecords, bytes);
    EXPECT_EQ(board.m_hRecords.size(), bytes.size());
    EXPECT_EQ(board.m_bRecordsDirty, 0);
    EXPECT_EQ(board.m_strSolutionFile, m_file);
}

TEST_F(SolutionFileTest, AnEmptyFileLoadsAsNoRecords)
{
    Write({});
    CBoard board(m_file.c_str());
    EXPECT_EQ(board.m_hRecords.size(), 0u);
    ASSERT_EQ(board.LoadMap(1), 1);
    EXPECT_EQ(board.m_bNoRecord, 1);
}

TEST_F(SolutionFileTest, ALargeFileLoadsWholeAndARecordAtItsEndIsFound)
{
    // 48 MiB of zero bytes (sparse on disk), then one record.
    const CBytes map3 = RecordBytes(3, true, 5);
    Write({});
    const off_t zeros = 48 << 20;
    ASSERT_EQ(truncate(m_file.c_str(), zeros), 0);
    {
        std::ofstream out(m_file, std::ios::binary | std::ios::app);
        out.write(reinterpret_cast<const char*>(map3.data()), static_cast<std::streamsize>(map3.size()));
    }
    CBoard board(m_file.c_str());
    EXPECT_EQ(board.m_hRecords.size(), zeros + map3.size());
    board.m_nMap = 3;
    ASSERT_EQ(board.FindRecord(3), 1);
    EXPECT_EQ(board.m_nRecordOffset, zeros);
    EXPECT_EQ(board.m_nRecordPushes, 5u);
}

TEST_F(SolutionFileTest, ARunWithoutNewRecordsLeavesBytesAndTimeAlone)
{
    const CBytes bytes = Concat({RecordBytes(1, false, 9), RecordBytes(2, true, 4)});
    Write(bytes);
    ASSERT_TRUE(AgeFile(m_file));
    const long long mtime = ModificationTime(m_file);
    {
        CBoard board(m_file.c_str());
        board.LoadMap(1);
        board.LoadMap(2);
        // Nine pushes against the nine on file: a tie keeps the old record and leaves the dirty
        // flag clear.
        CompleteAsPlayer(board, 1, SomeEntries(9)); // not shorter: nothing changes
        EXPECT_EQ(board.m_bRecordsDirty, 0);
    }
    EXPECT_EQ(Read(), bytes);
    // A rewrite with identical content would pass the byte comparison; only the time shows it.
    EXPECT_EQ(ModificationTime(m_file), mtime);
}

TEST_F(SolutionFileTest, AShorterPlayerRecordLeavesAShorterFileWithNoStaleTail)
{
    const CBytes map12 = RecordBytes(12, true, 3);
    Write(Concat({RecordBytes(7, false, 10), map12}));
    const auto shorter = SomeEntries(6, 2);
    {
        CBoard board(m_file.c_str());
        CompleteAsPlayer(board, 7, shorter);
    }
    const CBytes after = Read();
    // The replaced record does not keep its place: map 12 moves to the front and the new map 7
    // record goes to the end.
    EXPECT_EQ(after, Concat({map12, RecordBytes(7, false, shorter)}));
    // Four pushes fewer at 4 bytes each: 48 + 21 = 69 bytes become 53. Overwriting without
    // shortening the file would leave 16 old bytes behind.
    EXPECT_EQ(after.size(), RecordBytes(7, false, 10).size() + map12.size() - 4 * 4);
}

TEST_F(SolutionFileTest, EntriesHoldingCrAndLfSurviveTheWriteBack)
{
    const std::vector<CPushEntry> tricky = {{13, 10, 13, 10}, {10, 10, 13, 13}, {0, 13, 0, 10}};
    const CBytes map5 = RecordBytes(5, false, tricky);
    Write(map5);
    {
        CBoard board(m_file.c_str());
        CompleteAsPlayer(board, 9, SomeEntries(2));
    }
    EXPECT_EQ(Read(), Concat({map5, RecordBytes(9, false, 2)}));
    // A second board parses the written file, which shows that the entries' CR and LF bytes are
    // not taken for the record's end.
    CBoard again(m_file.c_str());
    again.m_nMap = 5;
    ASSERT_EQ(again.FindRecord(5), 1);
    std::vector<CPushEntry> entries;
    ASSERT_TRUE(again.CopyCurrentRecordEntries(entries));
    EXPECT_EQ(AsInts(entries), AsInts(tricky));
}

TEST_F(SolutionFileTest, ACompletedMapIsWrittenAtExitAndFoundAtTheNextStart)
{
    Write({});
    std::vector<CPushEntry> pushes;
    {
        CBoard board(m_file.c_str());
        board.InitView(&m_window);
        ASSERT_EQ(board.LoadMap(1), 1);
        board.DrawAll();
        // Any value but MOVE_SOLVED will do here, so that the check at the top of the loop passes
        // on the first step.
        uint8_t result = MOVE_BLOCKED;
        for (const CDirection& d : kMap1Solution) {
            ASSERT_NE(result, MOVE_SOLVED) << "solved before the last step";
            result = board.Step(d.dx, d.dy);
            ASSERT_TRUE(result == MOVE_WALKED || result == MOVE_PUSHED || result == MOVE_SOLVED) << int(result);
        }
        ASSERT_EQ(result, MOVE_SOLVED);
        // The history belongs to the board, so the entries are copied out before the block ends.
        for (const auto& p : board.m_pushHistory)
            pushes.push_back(*p);
        ASSERT_EQ(pushes.size(), 6u);
        EXPECT_EQ(board.m_bNoRecord, 0);
        // The recording is so far only in memory; the file changes when the board goes out of
        // scope.
        EXPECT_EQ(board.m_bRecordsDirty, 1);
    }
    EXPECT_EQ(Read(), RecordBytes(1, false, pushes));

    CBoard next(m_file.c_str());
    ASSERT_EQ(next.LoadMap(1), 1);
    EXPECT_EQ(next.m_bNoRecord, 0);
    EXPECT_EQ(next.m_bSolverRecord, 0);
    EXPECT_EQ(next.m_nRecordOffset, 0);
    EXPECT_EQ(next.m_nRecordPushes, 6u);
    EXPECT_EQ(next.m_nSolverCommand.load(), SOLVER_CMD_RUN); // a player record does not stop the solver
    std::vector<CPushEntry> entries;
    ASSERT_TRUE(next.CopyCurrentRecordEntries(entries));
    EXPECT_EQ(AsInts(entries), AsInts(pushes));
}

// A player who keeps the file elsewhere and links it in: the write-back
// replaces the file the link points to, and the link stays a link.
TEST_F(SolutionFileTest, ALinkedFileIsReplacedWhereItLivesAndTheLinkStays)
{
    const std::string real = m_dir.Path("saved/real.sol");
    ASSERT_TRUE(std::filesystem::create_directory(m_dir.Path("saved")));
    const CBytes map3 = RecordBytes(3, true, 4);
    ASSERT_TRUE(WriteBytes(real, map3));
    // The link's target is relative, so it resolves from the folder holding the link, not from the
    // working directory.
    ASSERT_EQ(symlink("saved/real.sol", m_file.c_str()), 0);
    {
        CBoard board(m_file.c_str());
        CompleteAsPlayer(board, 8, SomeEntries(2));
    }
    EXPECT_TRUE(std::filesystem::is_symlink(m_file));
    EXPECT_EQ(std::filesystem::read_symlink(m_file), "saved/real.sol");
    EXPECT_EQ(ReadBytes(real), Concat({map3, RecordBytes(8, false, 2)}));
    // The folder must hold nothing else, so a temporary file left by the replacement would fail
    // here.
    EXPECT_EQ(FolderEntries(m_dir.Path("saved")), std::vector<std::string>{"real.sol"});
}

TEST_F(SolutionFileTest, TheNewFileKeepsTheOldPermissions)
{
    Write({});
    // 0640 differs from the 0644 a new file commonly gets under umask 022, so permissions that
    // were not carried over would show.
    ASSERT_EQ(chmod(m_file.c_str(), 0640), 0);
    {
        CBoard board(m_file.c_str());
        CompleteAsPlayer(board, 8, SomeEntries(2));
    }
    struct stat st {};
    ASSERT_EQ(stat(m_file.c_str(), &st), 0);
    // The mask drops the file type bits from st_mode and keeps the permission and special bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Read(), RecordBytes(8, false, 2));
}

// Another game wrote a better record for the same map meanwhile: this run's
// recording gives way to it, and the file is not rewritten for nothing.
TEST_F(SolutionFileTest, ARecordingThatTheFileAlreadyBeatsLeavesTheFileAlone)
{
    Write({});
    const CBytes better = RecordBytes(8, false, 1);
    long long mtime = -1;
    {
        CBoard board(m_file.c_str());
        CompleteAsPlayer(board, 8, SomeEntries(2));
        // The file changes while the board still holds its unsaved two-push recording. The
        // write-back has to compare with the file as it is now, where map 8 has one push, not with
        // the empty file it loaded.
        Write(better);
        ASSERT_TRUE(AgeFile(m_file));
        mtime = ModificationTime(m_file);
    }
    EXPECT_EQ(Read(), better);
    EXPECT_EQ(ModificationTime(m_file), mtime);
}

// The write-back runs once: a second call finds nothing to do, even after
// another game changed the file, until this game records again.
TEST_F(SolutionFileTest, TheWriteBackRunsOnceForEachRecording)
{
    Write({});
    CBoard board(m_file.c_str());
    CompleteAsPlayer(board, 8, SomeEntries(2));
    WriteBackSolutionFile(board);
    EXPECT_EQ(Read(), RecordBytes(8, false, 2));
    EXPECT_EQ(board.m_bRecordsDirty, 0);

    const CBytes other = RecordBytes(9, true, 3);
    // This drops map 8 from the file while the board's flag is clear, so the next call must leave
    // the file as it is.
    Write(other);
    WriteBackSolutionFile(board);
    EXPECT_EQ(Read(), other);

    CompleteAsPlayer(board, 10, SomeEntries(1));
    WriteBackSolutionFile(board);
    // Only the new recording is added to the file's present content. Map 8, written back earlier
    // and since removed from the file, does not return.
    EXPECT_EQ(Read(), Concat({other, RecordBytes(10, false, 1)}));
}

// A damaged file whose record for map 12 stands between the two halves of a
// cut-off record for map 7: replacing map 12's record, in the game and in
// the file written back, must not make a record for map 7 of the halves.
TEST_F(SolutionFileTest, ReplacingARecordInADamagedFileMakesUpNoRecordOfTheBytesAroundIt)
{
    const CBytes damaged = Concat({Text("M7\r\n["), CBytes(8, 3), RecordBytes(12, false, 10), Text("]\r\n")});
    Write(damaged);
    const std::vector<CPushEntry> solved = SomeEntries(4, 2);
    {
        CBoard board(m_file.c_str());
        board.m_nSolverCommand.store(SOLVER_CMD_RUN);
        board.m_nMap = 12;
        board.FindRecord(12);
        CPushList list;
        FillList(list, solved);
        ASSERT_TRUE(board.RecordSolverSolution(list, 12));
        EXPECT_EQ(board.FindRecord(7), 0);
    }
    CBoard reloaded(m_file.c_str());
    EXPECT_EQ(reloaded.FindRecord(7), 0) << "no final record for map 7 may appear";
    reloaded.m_nMap = 12;
    ASSERT_EQ(reloaded.FindRecord(12), 1);
    EXPECT_EQ(reloaded.m_bSolverRecord, 1);
    std::vector<CPushEntry> entries;
    ASSERT_TRUE(reloaded.CopyCurrentRecordEntries(entries));
    EXPECT_EQ(AsInts(entries), AsInts(solved));
}
