// Record lookup and the recording policy, on records buffers built by hand.

#include "RecordsFixture.h"

TEST_F(RecordsTest, EmptyBufferHasNoRecordForAnyMap)
{
    // Leftovers of an earlier record: the lookup must clear the solver flag but keeps the push
    // count, which therefore means something only while m_bNoRecord is 0.
    m_board.m_bSolverRecord = 1;
    m_board.m_nRecordPushes = 17;
    EXPECT_EQ(Load(1), 0);
    ExpectNoRecord();
    EXPECT_EQ(m_board.m_nRecordPushes, 17u); // left alone without a record
    // The list starts with an entry to show that a failed copy also empties it.
    std::vector<CPushEntry> entries{{1, 1, 1, 1}};
    EXPECT_FALSE(m_board.CopyCurrentRecordEntries(entries));
    EXPECT_TRUE(entries.empty());
}

TEST_F(RecordsTest, WorkedExampleWithMaps7And12)
{
    const CBytes map12 = RecordBytes(12, true, 20, 3);
    SetBuffer(Concat({RecordBytes(7, false, 30), map12}));
    // A record takes 4 bytes per push plus 7 bytes and the digits of its map number: 30 pushes for
    // map 7 make 128, 20 pushes for map 12 make 89, together 217.
    ASSERT_EQ(Buffer().size(), 217u);
    ASSERT_EQ(Load(12), 1);
    ExpectRecord(128, 20, true);
    ASSERT_EQ(Load(7), 1);
    ExpectRecord(0, 30, false);

    // Completed with 25 pushes: map 12 moves to the front, the new record follows.
    const auto player25 = SomeEntries(25, 5);
    CompleteAsPlayer(player25);
    EXPECT_EQ(Buffer(), Concat({map12, RecordBytes(7, false, player25)}));
    EXPECT_EQ(Buffer().size(), 197u);
    // Map 12's 89 bytes now come first, so the new record starts at 89.
    ExpectRecord(89, 25, false);
    EXPECT_EQ(m_board.m_bRecordsDirty, 1);

    // 25 or more pushes later change nothing.
    const CBytes before = Buffer();
    // An equal count is not an improvement: a player's list must be strictly shorter to replace
    // another.
    CompleteAsPlayer(SomeEntries(25, 9));
    CompleteAsPlayer(SomeEntries(26, 9));
    EXPECT_EQ(Buffer(), before);
    ExpectRecord(89, 25, false);

    // The solver's 40 pushes replace the player's 25; nothing followed it.
    const auto solver40 = SomeEntries(40, 11);
    // The old record was already last, so removing it and appending the new one gives the same
    // offset, 89. The total becomes 89 + 168 = 257.
    RecordAsSolver(solver40);
    EXPECT_EQ(Buffer(), Concat({map12, RecordBytes(7, true, solver40)}));
    EXPECT_EQ(Buffer().size(), 257u);
    ExpectRecord(89, 40, true);
    EXPECT_EQ(CurrentEntries(), AsInts(solver40));

    // The solver record is final.
    CompleteAsPlayer(SomeEntries(1));
    RecordAsSolver(SomeEntries(10));
    EXPECT_EQ(Buffer(), Concat({map12, RecordBytes(7, true, solver40)}));
    ExpectRecord(89, 40, true);
}

TEST_F(RecordsTest, MapNumbersAreComparedWholeNeverByPrefix)
{
    const CBytes map13 = RecordBytes(13, false, 2);
    SetBuffer(Concat({map13, RecordBytes(134, true, 3)}));
    // 1 begins both stored numbers, while 3, 4 and 34 are tails of 13 or 134. The number must
    // match from the M up to the line end.
    for (int map : {1, 3, 4, 34}) {
        SCOPED_TRACE(map);
        EXPECT_EQ(Load(map), 0);
        ExpectNoRecord();
    }
    // 13 is itself the beginning of 134, so both must be told apart in the same buffer.
    EXPECT_EQ(Load(13), 1);
    ExpectRecord(0, 2, false);
    EXPECT_EQ(Load(134), 1);
    ExpectRecord(static_cast<int32_t>(map13.size()), 3, true);
}

TEST_F(RecordsTest, EntriesHoldingCrLfAndZeroAreFoundWithAnExactCount)
{
    // Bytes that look like line ends and string ends are plain coordinates here.
    const std::vector<CPushEntry> tricky = {{13, 10, 0, 13}, {10, 13, 10, 0}, {0, 0, 13, 10}, {13, 13, 10, 10}};
    // Zero bytes would end a C string and 13, 10 would end a text line, so the count must come
    // from the distance between the brackets: 16 bytes make 4 entries. Coordinates on a 20 x 16
    // grid stay below the codes of M and the brackets.
    const CBytes map5 = RecordBytes(5, false, tricky);
    SetBuffer(Concat({map5, RecordBytes(6, true, 1)}));
    ASSERT_EQ(Load(5), 1);
    ExpectRecord(0, 4, false);
    EXPECT_EQ(CurrentEntries(), AsInts(tricky));
    ASSERT_EQ(Load(6), 1);
    ExpectRecord(static_cast<int32_t>(map5.size()), 1, true);

    // The same bytes recorded by the game come back the same way.
    Load(8);
    // The lookup just before found nothing for map 8, so the list is appended and the records of
    // maps 5 and 6 stay where they are.
    RecordAsSolver(tricky);
    ASSERT_EQ(Load(8), 1);
    EXPECT_EQ(m_board.m_nRecordPushes, 4u);
    EXPECT_EQ(CurrentEntries(), AsInts(tricky));
}

namespace {

enum EExisting { NONE, PLAYER_40, SOLVER_60 };
enum EOutcome { APPENDED, REPLACED, DROPPED };

// One row of the policy: what map 9 has already, who brings the new list of n pushes, and what
// must become of it.
struct CPolicyRow {
    EExisting existing;
    bool newIsSolver;
    size_t n;
    EOutcome outcome;
};

} // namespace

TEST_F(RecordsTest, ReplacementPolicyTable)
{
    // A player's list replaces only a longer player's list, so 39 beats 40 but 40 does not. A
    // solver's list replaces any player's, even with 60 pushes against 40. Nothing replaces a
    // solver's list, not even a shorter one from the solver.
    const CPolicyRow rows[] = {
        {NONE, false, 5, APPENDED},      {NONE, true, 5, APPENDED},       {PLAYER_40, false, 39, REPLACED},
        {PLAYER_40, false, 40, DROPPED}, {PLAYER_40, false, 41, DROPPED}, {PLAYER_40, true, 60, REPLACED},
        {PLAYER_40, true, 10, REPLACED}, {SOLVER_60, false, 10, DROPPED}, {SOLVER_60, true, 10, DROPPED},
        {SOLVER_60, true, 70, DROPPED},
    };
    // Map 9 sits between records of maps 2 and 3, so a replacement must move it.
    const CBytes map2 = RecordBytes(2, false, 3, 1);
    const CBytes map3 = RecordBytes(3, true, 4, 2);
    for (const CPolicyRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "existing " << row.existing << ", solver " << row.newIsSolver << ", n "
                                        << row.n);
        CBytes start = map2;
        if (row.existing != NONE) {
            const CBytes old = row.existing == PLAYER_40 ? RecordBytes(9, false, 40, 7) : RecordBytes(9, true, 60, 7);
            start = Concat({start, old});
        }
        start = Concat({start, map3});
        SetBuffer(start);
        // The recording is judged against the current map and its looked-up record, so the lookup
        // has to come first.
        Load(9);
        // Kept for the dropped rows, where the recording must leave the current-record fields as
        // they were.
        const int32_t offsetBefore = m_board.m_nRecordOffset;
        const uint32_t pushesBefore = m_board.m_nRecordPushes;
        const uint8_t solverBefore = m_board.m_bSolverRecord;

        const auto list = SomeEntries(row.n, 13);
        if (row.newIsSolver)
            RecordAsSolver(list);
        else
            CompleteAsPlayer(list);

        const CBytes added = RecordBytes(9, row.newIsSolver, list);
        switch (row.outcome) {
        case APPENDED: EXPECT_EQ(Buffer(), Concat({start, added})); break;
        // The old record is cut out, map 3 closes the gap, and the new record goes to the end.
        case REPLACED: EXPECT_EQ(Buffer(), Concat({map2, map3, added})); break;
        case DROPPED:
            EXPECT_EQ(Buffer(), start);
            EXPECT_EQ(m_board.m_bRecordsDirty, 0);
            EXPECT_EQ(m_board.m_nRecordOffset, offsetBefore);
            EXPECT_EQ(m_board.m_nRecordPushes, pushesBefore);
            EXPECT_EQ(m_board.m_bSolverRecord, solverBefore);
            // This continues the loop over the rows, not the switch: the checks below hold only
            // after a write.
            continue;
        }
        EXPECT_EQ(m_board.m_bRecordsDirty, 1);
        // A written record is last in the buffer, so its offset is the buffer size less its own
        // size.
        ExpectRecord(static_cast<int32_t>(Buffer().size() - added.size()), static_cast<uint32_t>(row.n),
                     row.newIsSolver);
        EXPECT_EQ(CurrentEntries(), AsInts(list));
        EXPECT_EQ(CountRecordsOf(Buffer(), 9), 1);
    }
}

TEST_F(RecordsTest, ReplacingTheFirstOfThreeKeepsTheOthersInOrder)
{
    const CBytes map4 = RecordBytes(4, true, 6, 1);
    const CBytes map5 = RecordBytes(5, false, 2, 2);
    SetBuffer(Concat({RecordBytes(3, false, 9), map4, map5}));
    Load(3);
    const auto shorter = SomeEntries(8, 4);
    CompleteAsPlayer(shorter);
    EXPECT_EQ(Buffer(), Concat({map4, map5, RecordBytes(3, false, shorter)}));
    // Map 4 takes 32 bytes and map 5 takes 16, so the new record starts at 48. The two have moved
    // down to offsets 0 and 32, which the lookups below must find.
    ExpectRecord(static_cast<int32_t>(map4.size() + map5.size()), 8, false);
    ASSERT_EQ(Load(4), 1);
    ExpectRecord(0, 6, true);
    ASSERT_EQ(Load(5), 1);
    ExpectRecord(static_cast<int32_t>(map4.size()), 2, false);
}

TEST_F(RecordsTest, SecondRecordingBeforeTheNextLoadFollowsThePolicyAgainstTheNewRecord)
{
    const CBytes map1 = RecordBytes(1, true, 2);
    const auto at = static_cast<int32_t>(map1.size());
    SetBuffer(map1);
    Load(7);
    // No lookup happens between these recordings, so each must refresh the current-record fields
    // for the next one. The 10 pushes are appended, 12 are dropped, 8 replace the 10, the solver's
    // 20 replace the 8, and its 3 are dropped.
    CompleteAsPlayer(SomeEntries(10));
    ExpectRecord(at, 10, false);
    CompleteAsPlayer(SomeEntries(12)); // longer: dropped, not appended a second time
    EXPECT_EQ(CountRecordsOf(Buffer(), 7), 1);
    ExpectRecord(at, 10, false);
    CompleteAsPlayer(SomeEntries(8, 1));
    ExpectRecord(at, 8, false);
    RecordAsSolver(SomeEntries(20, 2));
    ExpectRecord(at, 20, true);
    RecordAsSolver(SomeEntries(3, 3));
    EXPECT_EQ(Buffer(), Concat({map1, RecordBytes(7, true, 20, 2)}));
}

TEST_F(RecordsTest, SolverRecordsOnlyForItsOwnMapAndOnlyWhileItMayRun)
{
    CPushList list;
    FillList(list, SomeEntries(4));
    Load(7);
    // The command allows the recording here, so the refusal can come only from the map number, 6
    // against the current 7.
    m_board.m_nSolverCommand.store(SOLVER_CMD_RUN);
    EXPECT_FALSE(m_board.RecordSolverSolution(list, 6)); // the player has moved on to map 7
    m_board.m_nSolverCommand.store(SOLVER_CMD_STOP);
    EXPECT_FALSE(m_board.RecordSolverSolution(list, 7)); // told to stop: a map change or the exit is under way
    EXPECT_TRUE(Buffer().empty());
    ExpectNoRecord();

    m_board.m_nSolverCommand.store(SOLVER_CMD_RUN);
    // The result tells whether the list was stored: true here, false for the same list below
    // because a solver's record is already there.
    EXPECT_TRUE(m_board.RecordSolverSolution(list, 7));
    ExpectRecord(0, 4, true);
    EXPECT_EQ(m_board.m_bRecordsDirty, 1);
    EXPECT_FALSE(m_board.RecordSolverSolution(list, 7)); // a solver record is final
    EXPECT_EQ(CountRecordsOf(Buffer(), 7), 1);
}

TEST_F(RecordsTest, CopyOfTheCurrentEntriesStaysInsideTheBuffer)
{
    // Fields set by hand, the way a damaged state could leave them.
    SetBuffer(RecordBytes(2, false, 3));
    m_board.m_bNoRecord = 0;
    m_board.m_nRecordOffset = 0;
    // 1000 entries would need 4000 bytes, but this buffer has 20. After the 5 bytes up to the
    // opening bracket 15 are left, enough for 3 whole entries.
    m_board.m_nRecordPushes = 1000;
    EXPECT_EQ(CurrentEntries().size(), 3u); // only whole entries before the buffer ends
    std::vector<CPushEntry> entries;
    // An offset equal to the size points just past the last byte and is refused, as is the
    // negative one below.
    m_board.m_nRecordOffset = static_cast<int32_t>(Buffer().size());
    EXPECT_FALSE(m_board.CopyCurrentRecordEntries(entries));
    m_board.m_nRecordOffset = -1;
    EXPECT_FALSE(m_board.CopyCurrentRecordEntries(entries));
    // The offset is valid, but the 4 bytes end before any bracket. The copy still succeeds, with
    // an empty list, so callers cannot take success to mean that there are entries.
    SetBuffer(Text("M2\r\n"));
    m_board.m_nRecordOffset = 0;
    EXPECT_TRUE(m_board.CopyCurrentRecordEntries(entries));
    EXPECT_TRUE(entries.empty());
}
