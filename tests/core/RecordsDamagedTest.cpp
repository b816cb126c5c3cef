// Solution files the game never writes but a disk can hold: the lookup, the
// recording and the copy for a replay stay inside the buffer and keep it
// consistent, and what each kind of damage means is pinned down here.

#include "RecordsFixture.h"

#include <chrono>
#include <random>

namespace {

struct CDamagedCase {
    const char* name;
    CBytes buffer;
    int map;
    bool found;
    int32_t offset;  // when found
    uint32_t pushes; // when found
    bool solver = false;
};

CBytes Repeat(uint8_t b, size_t n)
{
    return CBytes(n, b);
}

std::vector<CDamagedCase> DamagedCases()
{
    const CBytes map12 = RecordBytes(12, true, 2);
    return {
        {"number run with no CR for many bytes", Concat({Text("M7"), Repeat('7', 5000), map12}), 7, false, 0, 0},
        {"the record after a long number run is still found", Concat({Text("M7"), Repeat('7', 5000), map12}), 12, true,
         5002, 2, true},
        {"digits of a long run are not read as a number", Concat({Text("M"), Repeat('1', 4000), Text("\r\n{")}), 1,
         false, 0, 0},
        {"an M that overruns a number starts a record", Concat({Text("M123"), RecordBytes(7, false, 1)}), 7, true, 4,
         1},
        {"an M inside a number starts a record", Concat({Text("M1"), RecordBytes(1, false, 2)}), 1, true, 2, 2},
        {"missing closing bracket at the end", Concat({Text("M7\r\n{"), Repeat(3, 9)}), 7, false, 0, 0},
        {"missing closing bracket before the next record", Concat({Text("M7\r\n{"), Repeat(3, 8), map12}), 7, false, 0,
         0},
        {"the next record after an unclosed one", Concat({Text("M7\r\n{"), Repeat(3, 8), map12}), 12, true, 13, 2,
         true},
        {"cut off after the CR", Text("M7\r"), 7, false, 0, 0},
        {"cut off after the LF", Text("M7\r\n"), 7, false, 0, 0},
        {"no bracket after the number; a later record of the map counts",
         Concat({Text("M7\r\nX"), RecordBytes(7, false, 3)}), 7, true, 5, 3},
        {"empty brackets: a record without entries", Text("M7\r\n{}\r\n"), 7, true, 0, 0},
        {"entries not a whole number of 4 bytes", Concat({Text("M7\r\n{"), Repeat(1, 6), Text("}\r\n"), map12}), 7,
         true, 0, 1},
        {"a number followed by junk reads like atoi", Concat({Text("M7x\r\n{"), Repeat(2, 4), Text("}\r\n")}), 7, true,
         0, 1},
        {"only the first of two records for a map is found",
         Concat({RecordBytes(7, false, 10), RecordBytes(7, false, 6)}), 7, true, 0, 10},
        {"0-byte buffer", CBytes{}, 7, false, 0, 0},
    };
}

} // namespace

TEST_F(RecordsTest, DamagedBuffersAreReadSafelyAndAsDocumented)
{
    for (const CDamagedCase& c : DamagedCases()) {
        SCOPED_TRACE(c.name);
        SetBuffer(c.buffer);
        EXPECT_EQ(Load(c.map), c.found ? 1 : 0);
        if (c.found) {
            ExpectRecord(c.offset, c.pushes, c.solver);
            EXPECT_EQ(CurrentEntries().size(), c.pushes);
        } else {
            ExpectNoRecord();
        }
    }
}

TEST_F(RecordsTest, RecordingIntoADamagedBufferKeepsItConsistent)
{
    // A solver list replaces any player record and is appended where none is
    // found, so afterwards the map's record must be exactly the new one.
    for (const CDamagedCase& c : DamagedCases()) {
        if (CountRecordsOf(c.buffer, c.map) > 1)
            continue; // two records for one map: see the test below
        SCOPED_TRACE(c.name);
        SetBuffer(c.buffer);
        Load(c.map);
        const bool wasSolverRecord = m_board.m_bSolverRecord;
        const auto list = SomeEntries(3, 8);
        RecordAsSolver(list);
        const CBytes after = Buffer();
        if (wasSolverRecord) {
            EXPECT_EQ(after, c.buffer);
            continue;
        }
        const CBytes added = RecordBytes(c.map, true, list);
        ASSERT_GE(after.size(), added.size());
        EXPECT_TRUE(std::equal(added.begin(), added.end(), after.end() - static_cast<ptrdiff_t>(added.size())));
        ExpectRecord(static_cast<int32_t>(after.size() - added.size()), 3, true);
        EXPECT_EQ(CurrentEntries(), AsInts(list));
        // Whatever else the buffer held is still as findable as before.
        if (c.map != 12 && CountRecordsOf(c.buffer, 12) == 1) {
            EXPECT_EQ(Load(12), 1);
            EXPECT_EQ(m_board.m_nRecordPushes, 2u);
        }
    }
}

TEST_F(RecordsTest, ReplacingARecordOfOddLengthRemovesItWholeAndSparesTheNext)
{
    const CBytes map12 = RecordBytes(12, true, 2);
    SetBuffer(Concat({Text("M7\r\n{"), Repeat(1, 6), Text("}\r\n"), map12}));
    Load(7);
    const auto list = SomeEntries(2, 4);
    RecordAsSolver(list);
    EXPECT_EQ(Buffer(), Concat({map12, RecordBytes(7, true, list)}));
}

TEST_F(RecordsTest, AfterAnUnclosedRecordTheAppendedOneIsFoundFromThenOn)
{
    // A file cut short in the middle of a record: the broken record is left
    // alone, and the player's new record, appended after it, takes over.
    const CBytes cut = Concat({Text("M7\r\n["), Repeat(5, 7)});
    SetBuffer(cut);
    Load(7);
    const auto first = SomeEntries(5, 1);
    CompleteAsPlayer(first);
    EXPECT_EQ(Buffer(), Concat({cut, RecordBytes(7, false, first)}));
    ExpectRecord(static_cast<int32_t>(cut.size()), 5, false);
    const auto shorter = SomeEntries(4, 2);
    CompleteAsPlayer(shorter);
    EXPECT_EQ(Buffer(), Concat({cut, RecordBytes(7, false, shorter)}));
    ExpectRecord(static_cast<int32_t>(cut.size()), 4, false);
}

TEST_F(RecordsTest, WithTwoRecordsForOneMapTheFirstIsReplacedAndTheSecondCannotHideTheNewOne)
{
    // Cutting the first out would leave the second, never found so far, in
    // front of the new record: it would hide it. The never-found copy goes.
    const CBytes other = RecordBytes(12, true, 2);
    SetBuffer(Concat({RecordBytes(7, false, 10), other, RecordBytes(7, false, 6, 3)}));
    Load(7);
    const auto list = SomeEntries(8, 5);
    CompleteAsPlayer(list);
    EXPECT_EQ(Buffer(), Concat({other, RecordBytes(7, false, list)}));
    ExpectRecord(static_cast<int32_t>(other.size()), 8, false);
    CompleteAsPlayer(SomeEntries(8)); // not shorter than the new one: dropped
    EXPECT_EQ(Buffer(), Concat({other, RecordBytes(7, false, list)}));
}

TEST_F(RecordsTest, RandomBytesNeverLeadOutsideTheBuffer)
{
    // Bytes drawn mostly from the ones the format gives meaning to, so that
    // numbers, brackets and half-records turn up often. ASan watches the reads.
    std::mt19937 random(20261218);
    const uint8_t meaningful[] = {'M', '1', '2', '3', '7', 13, 10, '{', '}', '[', ']', 0, 5};
    for (int round = 0; round < 200; ++round) {
        CBytes bytes(static_cast<size_t>(random() % 400));
        for (uint8_t& b : bytes)
            b = random() % 3 ? meaningful[random() % sizeof meaningful] : static_cast<uint8_t>(random());
        SetBuffer(bytes);
        for (int map : {1, 2, 3, 7, 12, 13, 123}) {
            Load(map);
            std::vector<CPushEntry> entries;
            if (m_board.CopyCurrentRecordEntries(entries)) {
                EXPECT_LE(entries.size() * 4, bytes.size());
            }
        }
        Load(static_cast<int>(random() % 3) + 1);
        const size_t n = random() % 5;
        if (random() % 2)
            CompleteAsPlayer(SomeEntries(n));
        else
            RecordAsSolver(SomeEntries(n));
        if (m_board.m_bRecordsDirty) {
            EXPECT_EQ(m_board.m_bNoRecord, 0);
            EXPECT_EQ(CurrentEntries().size(), m_board.m_nRecordPushes);
        } else {
            EXPECT_EQ(Buffer(), bytes);
        }
    }
}

TEST_F(RecordsTest, AVeryLargeBufferIsScannedInOnePass)
{
    // 32 MiB of half-records ("M" and digits without a CR) before a real one.
    CBytes big;
    big.reserve(32u << 20);
    while (big.size() < (32u << 20))
        for (uint8_t b : Text("M12345678"))
            big.push_back(b);
    const size_t at = big.size();
    const CBytes map9 = RecordBytes(9, false, 4);
    big.insert(big.end(), map9.begin(), map9.end());
    SetBuffer(big);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Load(9), 1);
    ExpectRecord(static_cast<int32_t>(at), 4, false);
    CompleteAsPlayer(SomeEntries(2));
    ExpectRecord(static_cast<int32_t>(at), 2, false);
    EXPECT_EQ(Load(8), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)); // generous: sanitizer builds
}

TEST_F(RecordsTest, CuttingARecordOutNeverJoinsTheBytesAroundItIntoAnother)
{
    // In each buffer the bytes in front of map 12's record and behind it are
    // the two halves of a record cut apart by it; taking it out for the new
    // one must not put them together. The damaged halves go, every record
    // that was found stays, and map 12 finds the record just made.
    const CBytes map3 = RecordBytes(3, false, 2, 9);
    const CBytes map12 = RecordBytes(12, false, 10, 4);
    struct CJoinCase {
        const char* name;
        CBytes before, after; // around map 12's record
        bool solver;          // the new list's kind
    };
    const CJoinCase cases[] = {
        {"a final record for map 7 would be made up", Concat({map3, Text("M7\r\n["), Repeat(3, 8)}), Text("]\r\n"),
         true},
        {"a shorter record for map 12 would hide the new one", Concat({map3, Text("M12\r\n{"), Repeat(3, 4)}),
         Text("}\r\n"), false},
        {"a number cut in two would make map 7 from M and 7", Concat({map3, Text("M")}),
         Concat({Text("7\r\n{"), Repeat(3, 4), Text("}\r\n")}), true},
    };
    for (const CJoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetBuffer(Concat({c.before, map12, c.after}));
        ASSERT_EQ(Load(7), 0);
        ASSERT_EQ(Load(12), 1);
        ASSERT_EQ(m_board.m_nRecordPushes, 10u);
        const auto list = SomeEntries(3, 6);
        if (c.solver)
            RecordAsSolver(list);
        else
            CompleteAsPlayer(list);
        EXPECT_EQ(Buffer(), Concat({map3, RecordBytes(12, c.solver, list)}));
        ExpectRecord(static_cast<int32_t>(map3.size()), 3, c.solver);
        EXPECT_EQ(CurrentEntries(), AsInts(list));
        EXPECT_EQ(Load(7), 0) << "no record for map 7 may appear";
        EXPECT_EQ(Load(3), 1);
    }
}

TEST_F(RecordsTest, CuttingARecordOutOfHarmlessDamageLeavesTheDamageAsItWas)
{
    // Stray bytes that cannot join anything stay where they are.
    const CBytes junk = Text("xyz\r\n");
    const CBytes map12 = RecordBytes(12, false, 10, 4);
    SetBuffer(Concat({junk, map12, junk}));
    Load(12);
    const auto list = SomeEntries(3, 6);
    RecordAsSolver(list);
    EXPECT_EQ(Buffer(), Concat({junk, junk, RecordBytes(12, true, list)}));
}
