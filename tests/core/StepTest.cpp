#include "BoardFixture.h"
#include "RecordsTestHelpers.h"

#include <cstring>

using records_test::CBytes;
using records_test::RecordBytes;

namespace {

// A 5 x 5 room; keeper on (2, 4) with a box to its right, one target elsewhere.
const std::vector<std::string> kRoom = {
    // clang-format off
    "+++++++",
    "+     +",
    "+     +",
    "+     +",
    "+ ^#  +",
    "+    .+",
    "+++++++",
    // clang-format on
};

// The rows with the keeper moved from its cell to (x, y), standing on a
// target there if the cell is one.
std::vector<std::string> WithKeeperAt(std::vector<std::string> rows, int x, int y)
{
    for (std::string& row : rows)
        for (char& c : row)
            if (c == CELL_KEEPER)
                c = CELL_FLOOR;
            else if (c == CELL_KEEPER_ON_TARGET)
                c = CELL_TARGET;
    char& cell = rows[y][x];
    cell = cell == CELL_TARGET ? CELL_KEEPER_ON_TARGET : CELL_KEEPER;
    return rows;
}

// The whole object layer, to compare before and after.
std::string ObjectLayer(const CBoard& board)
{
    return std::string(&board.m_objects[0][0], sizeof board.m_objects);
}

// The records buffer as filed so far.
CBytes RecordsOf(const CBoard& board)
{
    return CBytes(board.m_hRecords.begin(), board.m_hRecords.end());
}

void ClearRecords(CBoard& board)
{
    board.SetRecordsBuffer({});
    board.m_bRecordsDirty = 0;
}

} // namespace

TEST_F(BoardTest, PushRedrawsOldKeeperNewKeeperThenBoxAndRecordsTheEntry)
{
    LoadRows(kRoom);
    ASSERT_EQ(m_board.Step(1, 0), MOVE_PUSHED);
    EXPECT_EQ(RedrawnCells(), (std::vector<CCell>{{2, 4}, {3, 4}, {4, 4}}));
    EXPECT_EQ(m_board.m_objects[4][4], CELL_BOX);
    EXPECT_EQ(m_board.m_objects[3][4], CELL_KEEPER);
    EXPECT_EQ(m_board.m_objects[2][4], 0);
    ASSERT_EQ(m_board.m_pushHistory.size(), 1u);
    const CPushEntry& e = *m_board.m_pushHistory[0];
    EXPECT_EQ((std::vector<int>{e.x0, e.y0, e.x1, e.y1}), (std::vector<int>{2, 4, 3, 4}));
    EXPECT_TRUE(m_board.CanUndo());
}

TEST_F(BoardTest, UndoTakesBackThePushAndTheWalkAfterIt)
{
    LoadRows(kRoom);
    ASSERT_EQ(m_board.Step(1, 0), MOVE_PUSHED);
    ASSERT_EQ(m_board.Step(0, -1), MOVE_WALKED);
    ASSERT_EQ(m_board.Step(0, -1), MOVE_WALKED);
    EXPECT_EQ(RedrawnCells().size(), 3u + 2u + 2u); // a walk redraws two cells
    m_window.m_rects.clear();

    ASSERT_TRUE(m_board.Undo());
    EXPECT_EQ(RedrawnCells(), (std::vector<CCell>{{3, 2}, {3, 4}, {2, 4}, {4, 4}}));
    EXPECT_EQ(m_board.m_objects[3][4], CELL_BOX);
    EXPECT_EQ(m_board.m_objects[2][4], CELL_KEEPER);
    EXPECT_EQ(m_board.m_objects[3][2], 0);
    EXPECT_EQ(m_board.m_objects[4][4], 0);
    EXPECT_EQ(m_board.m_nKeeperX, 2);
    EXPECT_EQ(m_board.m_nKeeperY, 4);
    EXPECT_FALSE(m_board.CanUndo());
    EXPECT_FALSE(m_board.Undo());
}

TEST_F(BoardTest, UndoTakesPushesBackNewestFirst)
{
    LoadRows(kRoom);
    ASSERT_EQ(m_board.Step(1, 0), MOVE_PUSHED); // box to (4, 4)
    ASSERT_EQ(m_board.Step(1, 0), MOVE_PUSHED); // box to (5, 4)
    ASSERT_TRUE(m_board.Undo());
    EXPECT_EQ(m_board.m_objects[4][4], CELL_BOX);
    EXPECT_EQ(m_board.m_nKeeperX, 3);
    EXPECT_TRUE(m_board.CanUndo());
    ASSERT_TRUE(m_board.Undo());
    EXPECT_EQ(m_board.m_objects[3][4], CELL_BOX);
    EXPECT_FALSE(m_board.CanUndo());
    EXPECT_FALSE(m_board.Undo());
    EXPECT_EQ(m_board.m_objects[3][4], CELL_BOX);
}

TEST_F(BoardTest, ARefusedUndoLeavesTheHistoryAsItWas)
{
    // A newest entry that points off the map (a damaged history, or a keeper
    // somehow off the map) is refused: the entry stays, and so does the push
    // before it, the layers and Undo's availability.
    struct CCase {
        const char* what;
        CPushEntry entry;
        int keeperX;
    };
    for (const CCase& c :
         {CCase{"keeper before the push off the map", {-1, 4, 0, 4}, 4},
          CCase{"box's old cell off the map", {6, 4, 7, 4}, 4}, CCase{"box's new cell off the map", {1, 1, 1, 0}, 4},
          CCase{"keeper now off the map", {3, 4, 4, 4}, 40}}) {
        SCOPED_TRACE(c.what);
        LoadRows(kRoom);
        ASSERT_EQ(m_board.Step(1, 0), MOVE_PUSHED); // entry (2, 4, 3, 4)
        m_board.AddPush(c.entry.x0, c.entry.y0, c.entry.x1, c.entry.y1);
        m_board.m_nKeeperX = static_cast<uint8_t>(c.keeperX);
        const std::string objects = ObjectLayer(m_board);
        m_window.m_rects.clear();

        EXPECT_FALSE(m_board.Undo());
        ASSERT_EQ(m_board.m_pushHistory.size(), 2u);
        const CPushEntry& newest = *m_board.m_pushHistory[1];
        EXPECT_EQ((std::vector<int>{newest.x0, newest.y0, newest.x1, newest.y1}),
                  (std::vector<int>{c.entry.x0, c.entry.y0, c.entry.x1, c.entry.y1}));
        EXPECT_TRUE(m_board.CanUndo());
        EXPECT_EQ(ObjectLayer(m_board), objects);
        EXPECT_TRUE(m_window.m_rects.empty());
    }
}

TEST_F(BoardTest, BlockedAndRefusedStepsChangeAndRedrawNothing)
{
    const std::vector<std::string> rows = {
        // clang-format off
        "++++++++",
        "+ ^#  #+", // box against the wall on the right
        "+  ##  +", // two boxes side by side
        "+  #*  +", // a dead square beyond a box
        "+ .. ..+",
        "++++++++",
        // clang-format on
    };
    struct CCase {
        int kx, ky, dx, dy;
        uint8_t result;
    };
    const CCase cases[] = {
        {2, 1, 0, -1, MOVE_BLOCKED},    // into a wall
        {5, 1, 1, 0, MOVE_BLOCKED},     // box into a wall
        {2, 2, 1, 0, MOVE_BLOCKED},     // box into a box
        {2, 3, 1, 0, MOVE_DEAD_SQUARE}, // box onto a dead square, guard on
        {2, 1, 0, 0, MOVE_BLOCKED},     // no step at all
        {2, 1, 2, 0, MOVE_BLOCKED},     // not a unit step
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kx << "," << c.ky << " by " << c.dx << "," << c.dy);
        LoadRows(WithKeeperAt(rows, c.kx, c.ky));
        ASSERT_EQ(m_board.m_nKeeperX, c.kx);
        ASSERT_EQ(m_board.m_nKeeperY, c.ky);
        char before[GRID_COLS][GRID_ROWS];
        std::memcpy(before, m_board.m_objects, sizeof before);
        EXPECT_EQ(m_board.Step(static_cast<int8_t>(c.dx), static_cast<int8_t>(c.dy)), c.result);
        EXPECT_TRUE(m_window.m_rects.empty());
        EXPECT_EQ(std::memcmp(before, m_board.m_objects, sizeof before), 0);
        EXPECT_TRUE(m_board.m_pushHistory.empty());
    }
}

TEST_F(BoardTest, GuardOffLetsABoxOntoADeadSquareAndTheKeeperWalksOnThem)
{
    LoadRows({
        // clang-format off
        "++++++",
        "+^#* +",
        "+*  .+",
        "++++++",
        // clang-format on
    });
    EXPECT_EQ(m_board.Step(1, 0), MOVE_DEAD_SQUARE);
    EXPECT_EQ(m_board.Step(0, 1), MOVE_WALKED); // onto a dead square
    EXPECT_EQ(m_board.Step(0, -1), MOVE_WALKED);
    m_board.m_bPromptOff = 1;
    EXPECT_EQ(m_board.Step(1, 0), MOVE_PUSHED);
    EXPECT_EQ(m_board.m_objects[3][1], CELL_BOX);
}

TEST_F(BoardTest, CompletingPushIsSolvedAndASolvedMapAnswersEveryRealStepSo)
{
    LoadRows({
        // clang-format off
        "++++++",
        "+^# .+",
        "++++++",
        // clang-format on
    });
    // The board has no solution file and stands on map 1: a completion files
    // the player's record of map 1.
    ASSERT_EQ(m_board.m_nMap, 1);
    const CBytes recorded = RecordBytes(1, false, {{1, 1, 2, 1}, {2, 1, 3, 1}});
    EXPECT_EQ(m_board.Step(1, 0), MOVE_PUSHED);
    EXPECT_EQ(RecordsOf(m_board), CBytes{});
    EXPECT_EQ(m_board.Step(1, 0), MOVE_SOLVED);
    EXPECT_EQ(m_board.m_pushHistory.size(), 2u);
    EXPECT_EQ(RecordsOf(m_board), recorded) << "the record ends with the completing push";

    // Every target holds a box now: blocked steps report completion too, and
    // hand the history over again (seen here on an emptied buffer)...
    ClearRecords(m_board);
    m_window.m_rects.clear();
    EXPECT_EQ(m_board.Step(1, 0), MOVE_SOLVED);
    EXPECT_EQ(RecordsOf(m_board), recorded);
    EXPECT_EQ(m_board.Step(0, 1), MOVE_SOLVED);
    EXPECT_EQ(m_board.Step(-1, 0), MOVE_SOLVED);
    // ...but the empty step returns at once, and records nothing.
    ClearRecords(m_board);
    m_window.m_rects.clear();
    EXPECT_EQ(m_board.Step(0, 0), MOVE_BLOCKED);
    EXPECT_TRUE(m_window.m_rects.empty());
    EXPECT_EQ(RecordsOf(m_board), CBytes{});
    EXPECT_EQ(m_board.m_bRecordsDirty, 0);
}

TEST_F(BoardTest, StepNeverLeavesTheLayersWhateverTheOffset)
{
    // The keeper in a corner of the whole 20 x 16 grid, next to the edge, on a
    // board where the walls do not close it in: the worst a damaged record can do.
    std::vector<std::string> rows(GRID_ROWS, std::string(GRID_COLS, ' '));
    rows[0][0] = '^';
    rows[0][1] = '#';
    rows[1][0] = '#';
    rows[15][19] = '.';
    rows[14][19] = '.';
    for (int corner = 0; corner < 4; ++corner) {
        // The keeper in each corner of the grid.
        const int kx = (corner & 1) ? GRID_COLS - 1 : 0;
        const int ky = (corner & 2) ? GRID_ROWS - 1 : 0;
        LoadRows(WithKeeperAt(rows, kx, ky));
        ASSERT_EQ(m_board.m_nKeeperX, kx);
        ASSERT_EQ(m_board.m_nKeeperY, ky);
        for (int dx = -128; dx <= 127; dx += 1)
            for (int dy = -128; dy <= 127; dy += 7)
                m_board.Step(static_cast<int8_t>(dx), static_cast<int8_t>(dy));
        EXPECT_LT(m_board.m_nKeeperX, GRID_COLS);
        EXPECT_LT(m_board.m_nKeeperY, GRID_ROWS);
    }
}
