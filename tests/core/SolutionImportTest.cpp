// A solution file brought in from elsewhere: taken only when every byte of it
// is a well-formed record of a catalogue map, and then filed by the game's
// own policy beside the records already there.

#include "RecordsFixture.h"

#include "records/SolutionFileCheck.h"

namespace {

bool Read(const CBytes& bytes, std::vector<CRecording>& recordings)
{
    return ReadWholeRecords(bytes.data(), bytes.size(), recordings);
}

TEST(ReadWholeRecords, TakesFilesMadeOnlyOfRecords)
{
    struct CCase {
        const char* name;
        CBytes bytes;
        std::vector<std::tuple<int, bool, size_t>> records; // map, solver, pushes
    };
    const CCase cases[] = {
        {"empty", {}, {}},
        {"one player record", RecordBytes(7, false, 3), {{7, false, 3}}},
        {"records in file order, both kinds, the last map",
         Concat({RecordBytes(12, true, 2), RecordBytes(1, false, 5), RecordBytes(134, true, 1)}),
         {{12, true, 2}, {1, false, 5}, {134, true, 1}}},
        {"a record without pushes", RecordBytes(3, false, 0), {{3, false, 0}}},
        {"two records of one map",
         Concat({RecordBytes(9, false, 4), RecordBytes(9, true, 2)}),
         {{9, false, 4}, {9, true, 2}}},
    };
    for (const CCase& c : cases) {
        std::vector<CRecording> recordings;
        ASSERT_TRUE(Read(c.bytes, recordings)) << c.name;
        ASSERT_EQ(recordings.size(), c.records.size()) << c.name;
        for (size_t i = 0; i < recordings.size(); ++i) {
            const auto& [nMap, bSolver, nPushes] = c.records[i];
            EXPECT_EQ(recordings[i].nMap, nMap) << c.name;
            EXPECT_EQ(recordings[i].bSolver, bSolver) << c.name;
            EXPECT_EQ(recordings[i].entries.size(), nPushes) << c.name;
        }
    }
    // The pushes come through byte for byte.
    std::vector<CRecording> recordings;
    ASSERT_TRUE(Read(RecordBytes(5, true, SomeEntries(3, 7)), recordings));
    EXPECT_EQ(RecordBytes(5, true, recordings[0].entries), RecordBytes(5, true, SomeEntries(3, 7)));
}

TEST(ReadWholeRecords, RefusesAnythingElseWhole)
{
    const CBytes sound = RecordBytes(2, false, 2);
    const struct {
        const char* name;
        CBytes bytes;
    } cases[] = {
        {"foreign text", Text("this is not a solution file\n")},
        {"cut off in the pushes", Text("M5\r\n{\x01\x02\x03")},
        {"cut off before the closing CR LF", Text("M5\r\n{\x01\x01\x02\x01}")},
        {"no bracket", Text("M5\r\n\x01\x01\x02\x01}\r\n")},
        {"brackets that do not match", Text("M5\r\n{\x01\x01\x02\x01]\r\n")},
        {"map 0", Text("M0\r\n{}\r\n")},
        {"map 135", Text("M135\r\n{}\r\n")},
        {"a leading zero", Text("M07\r\n{}\r\n")},
        {"four digits", Text("M1000\r\n{}\r\n")},
        {"no number", Text("M\r\n{}\r\n")},
        {"LF alone", Text("M5\n{}\r\n")},
        {"a column off the grid", Text("M5\r\n{\x14\x01\x02\x01}\r\n")},
        {"a row off the grid", Text("M5\r\n{\x01\x01\x02\x10}\r\n")},
        {"a push of three bytes", Text("M5\r\n{\x01\x01\x02}\r\n")},
        {"a sound record, then a stray byte", Concat({sound, Text("X")})},
        {"a stray byte, then a sound record", Concat({Text(" "), sound})},
        {"a sound record, then a broken one", Concat({sound, Text("M3\r\n[\x01")})},
    };
    for (const auto& c : cases) {
        std::vector<CRecording> recordings = {CRecording{}};
        EXPECT_FALSE(Read(c.bytes, recordings)) << c.name;
        EXPECT_TRUE(recordings.empty()) << c.name;
    }
}

// Imported records join the board's by the recording policy, count as this
// run's for the write-back, and refresh the loaded map's record fields.
TEST_F(RecordsTest, ImportedRecordsAreFiledByThePolicy)
{
    SetBuffer(Concat({RecordBytes(1, false, 5, 1), RecordBytes(4, true, 3, 2)}));
    ASSERT_EQ(Load(1), 1);
    ASSERT_EQ(m_board.m_bSolverRecord, 0);

    std::vector<CRecording> imported;
    ASSERT_TRUE(
        Read(Concat({RecordBytes(1, true, 6, 3), RecordBytes(4, true, 1, 4), RecordBytes(9, false, 2, 5)}), imported));
    EXPECT_TRUE(m_board.FileRecordings(imported));

    // Map 1: the solver's list replaces the player's; map 4: its solver record
    // is final; map 9: new.
    EXPECT_EQ(Buffer(), Concat({RecordBytes(4, true, 3, 2), RecordBytes(1, true, 6, 3), RecordBytes(9, false, 2, 5)}));
    EXPECT_EQ(m_board.m_bSolverRecord, 1);
    EXPECT_EQ(m_board.m_nRecordPushes, 6u);
    EXPECT_EQ(m_board.m_bRecordsDirty, 1);
    ASSERT_EQ(m_board.m_recordings.size(), 2u);
    EXPECT_EQ(m_board.m_recordings[0].nMap, 1);
    EXPECT_EQ(m_board.m_recordings[1].nMap, 9);

    // The same file again changes nothing.
    const CBytes before = Buffer();
    EXPECT_FALSE(m_board.FileRecordings(imported));
    EXPECT_EQ(Buffer(), before);
}

} // namespace
