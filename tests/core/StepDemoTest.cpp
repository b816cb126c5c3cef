#include "BoardFixture.h"
#include "RecordsTestHelpers.h"

#include "solver/SolverThread.h"

#include <string>
#include <vector>

namespace {

// A lane with one box: keeper on (2, 2), box on (3, 2), target on (6, 2).
const std::vector<std::string> kLane = {
    // clang-format off
    "++++++++",
    "+      +",
    "+ ^#  .+",
    "+      +",
    "++++++++",
    // clang-format on
};

// Three pushes to the right solve the lane.
const std::vector<CPushEntry> kLaneRecord = {{2, 2, 3, 2}, {3, 2, 4, 2}, {4, 2, 5, 2}};

std::string Entries(const std::vector<CPushEntry>& pushes)
{
    std::string bytes;
    for (const CPushEntry& e : pushes) {
        bytes += static_cast<char>(e.x0);
        bytes += static_cast<char>(e.y0);
        bytes += static_cast<char>(e.x1);
        bytes += static_cast<char>(e.y1);
    }
    return bytes;
}

// Files a record for the loaded map: the buffer in the solution file's form
// (another map's record first, so the current one does not start at 0), then
// the record looked up as a load looks it up.
void SetRecord(CBoard& board, const std::vector<CPushEntry>& pushes, bool bSolver = false)
{
    const std::string other = "M7\r\n{" + Entries({{1, 1, 2, 1}}) + "}\r\n";
    const std::string mine = records_test::RecordHead(board.m_nMap) + (bSolver ? "[" : "{") + Entries(pushes) +
                             (bSolver ? "]" : "}") + "\r\n";
    const std::string all = other + mine;
    board.SetRecordsBuffer(std::vector<uint8_t>(all.begin(), all.end()));
    ASSERT_EQ(board.FindRecord(board.m_nMap), 1);
    ASSERT_EQ(board.m_nRecordOffset, static_cast<int32_t>(other.size()));
    ASSERT_EQ(board.m_bSolverRecord, bSolver ? 1 : 0);
}

std::vector<int> Bytes(const CPushEntry& e)
{
    return {e.x0, e.y0, e.x1, e.y1};
}

class StepDemoTest : public BoardTest {
protected:
    // The map's boxes and keeper, one string per row: '#' box, '^' keeper.
    std::vector<std::string> ObjectRows() const
    {
        std::vector<std::string> rows(m_board.m_nRows, std::string(m_board.m_nCols, ' '));
        for (int y = 0; y < m_board.m_nRows; ++y)
            for (int x = 0; x < m_board.m_nCols; ++x)
                if (m_board.m_objects[x][y])
                    rows[y][x] = m_board.m_objects[x][y];
        return rows;
    }

    std::vector<std::string> LaneWith(int boxX, int boxY, int keeperX, int keeperY) const
    {
        std::vector<std::string> rows(5, std::string(8, ' '));
        rows[boxY][boxX] = CELL_BOX;
        rows[keeperY][keeperX] = CELL_KEEPER;
        return rows;
    }

    // Pauses asked for since the last call.
    std::vector<int> TakeSleeps()
    {
        std::vector<int> sleeps;
        sleeps.swap(m_platform.m_sleeps);
        return sleeps;
    }

    void ExpectFinishedMessage()
    {
        ASSERT_EQ(m_platform.m_messages.size(), 1u);
        const CShownMessage& m = m_platform.m_messages[0];
        EXPECT_EQ(m.text, "Demo finished!");
        EXPECT_EQ(m.caption, "Message");
        EXPECT_EQ(m.icon, MSGICON_INFORMATION);
        EXPECT_EQ(m.pOwner, &m_window);
    }

    // The player's two pushes: the box one to the right, then one up.
    void PlayerPushesTwice()
    {
        ASSERT_EQ(m_board.Step(1, 0), MOVE_PUSHED); // box to (4, 2)
        ASSERT_EQ(m_board.Step(0, 1), MOVE_WALKED);
        ASSERT_EQ(m_board.Step(1, 0), MOVE_WALKED);
        ASSERT_EQ(m_board.Step(0, -1), MOVE_PUSHED); // box to (4, 1)
        ASSERT_EQ(ObjectRows(), LaneWith(4, 1, 4, 2));
    }
};

} // namespace

TEST_F(StepDemoTest, FirstUseTakesBackThePlayersPushesThenOneRecordedPushPerUse)
{
    LoadRows(kLane);
    SetRecord(m_board, kLaneRecord);
    PlayerPushesTwice();
    TakeSleeps();

    // Use 1 only restores the start: both pushes undone, the no-move entry carried out.
    m_board.StepDemo();
    EXPECT_EQ(ObjectRows(), LaneWith(3, 2, 2, 2));
    EXPECT_FALSE(m_board.CanUndo());
    EXPECT_TRUE(m_board.m_pushHistory.empty());
    EXPECT_EQ(m_board.m_nDemoStep, 1);
    ASSERT_EQ(m_board.m_demoList.size(), 4u);
    EXPECT_EQ(Bytes(m_board.m_demoList[0]), (std::vector<int>{2, 2, 2, 2}));
    for (size_t i = 0; i < kLaneRecord.size(); ++i)
        EXPECT_EQ(Bytes(m_board.m_demoList[i + 1]), Bytes(kLaneRecord[i]));
    EXPECT_EQ(TakeSleeps(), (std::vector<int>{50, 50}));
    EXPECT_TRUE(m_platform.m_messages.empty());

    // Uses 2 and 3: one recorded push each; the keeper already stands where it starts.
    m_board.StepDemo();
    EXPECT_EQ(ObjectRows(), LaneWith(4, 2, 3, 2));
    EXPECT_EQ(m_board.m_nDemoStep, 2);
    m_board.StepDemo();
    EXPECT_EQ(ObjectRows(), LaneWith(5, 2, 4, 2));
    EXPECT_EQ(m_board.m_nDemoStep, 3);
    EXPECT_EQ(TakeSleeps(), (std::vector<int>{50, 50, 50, 50}));
    EXPECT_TRUE(m_platform.m_messages.empty());

    // Use 4 makes the last push: the level is complete, the map stays, the
    // demonstration is over.
    m_board.StepDemo();
    EXPECT_EQ(ObjectRows(), LaneWith(6, 2, 5, 2));
    ExpectFinishedMessage();
    EXPECT_EQ(m_board.m_nDemoStep, 0);
    EXPECT_TRUE(m_board.m_demoList.empty());
    EXPECT_EQ(m_board.m_nMap, 1);
    // The pushes went through Step: they are in the history, so Undo takes them back.
    ASSERT_EQ(m_board.m_pushHistory.size(), kLaneRecord.size());
    for (size_t i = 0; i < kLaneRecord.size(); ++i)
        EXPECT_EQ(Bytes(*m_board.m_pushHistory[i]), Bytes(kLaneRecord[i]));
    EXPECT_TRUE(m_board.CanUndo());
}

TEST_F(StepDemoTest, WithoutPushesOfThePlayerTheFirstUseWalksToTheFirstPushAndMakesIt)
{
    LoadRows(kLane);
    SetRecord(m_board, kLaneRecord, true);
    // Walking about is not pushing: the keeper ends on (4, 1), the undo flag stays clear.
    for (auto [dx, dy] : {std::pair{0, -1}, {1, 0}, {1, 0}})
        ASSERT_EQ(m_board.Step(static_cast<int8_t>(dx), static_cast<int8_t>(dy)), MOVE_WALKED);
    TakeSleeps();
    m_window.m_rects.clear();

    m_board.StepDemo();
    ASSERT_EQ(m_board.m_demoList.size(), 3u); // no no-move entry
    EXPECT_EQ(m_board.m_nDemoStep, 1);
    EXPECT_EQ(ObjectRows(), LaneWith(4, 2, 3, 2));
    // A walk of three steps to (2, 2), each with its pause, then the push between two pauses.
    EXPECT_EQ(TakeSleeps(), (std::vector<int>{50, 50, 50, 50, 50}));
    EXPECT_FALSE(m_board.m_pWalkPath);
    // Every step was drawn as it happened: three walks of two cells, a push of three.
    EXPECT_EQ(RedrawnCells().size(), 3u * 2u + 3u);

    // Walking away between two uses: the next use walks back first.
    ASSERT_EQ(m_board.Step(0, 1), MOVE_WALKED);
    ASSERT_EQ(m_board.Step(-1, 0), MOVE_WALKED); // keeper on (2, 3)
    TakeSleeps();
    m_board.StepDemo();
    EXPECT_EQ(m_board.m_nDemoStep, 2);
    EXPECT_EQ(ObjectRows(), LaneWith(5, 2, 4, 2));
    EXPECT_EQ(TakeSleeps(), (std::vector<int>{50, 50, 50, 50}));
}

TEST_F(StepDemoTest, ARecordOfOnePushIsShownAndFinishedInOneUse)
{
    LoadRows(kLane);
    SetRecord(m_board, {{2, 2, 3, 2}});
    m_board.StepDemo();
    EXPECT_EQ(ObjectRows(), LaneWith(4, 2, 3, 2));
    ExpectFinishedMessage();
    EXPECT_EQ(m_board.m_nDemoStep, 0);
    EXPECT_TRUE(m_board.m_demoList.empty());
}

TEST_F(StepDemoTest, APushOfThePlayersOwnOrAnUndoMakesTheNextUseStartOver)
{
    enum Interruption { PUSH, UNDO };
    for (Interruption what : {PUSH, UNDO}) {
        SCOPED_TRACE(what == PUSH ? "push" : "undo");
        LoadRows(kLane);
        SetRecord(m_board, kLaneRecord);
        m_board.m_nDemoStep = 0;
        m_board.StepDemo(); // first recorded push: box on (4, 2), keeper on (3, 2)
        ASSERT_EQ(m_board.m_nDemoStep, 1);

        // What the view does after the player's push or an Undo.
        if (what == PUSH) {
            ASSERT_EQ(m_board.Step(0, 1), MOVE_WALKED);
            ASSERT_EQ(m_board.Step(1, 0), MOVE_WALKED);
            ASSERT_EQ(m_board.Step(0, -1), MOVE_PUSHED); // box to (4, 1)
        } else {
            ASSERT_TRUE(m_board.Undo());
        }
        m_board.m_nDemoStep = 0;

        m_board.StepDemo();
        if (what == PUSH) {
            // Both pushes, the demonstration's and the player's, are taken back.
            EXPECT_EQ(ObjectRows(), LaneWith(3, 2, 2, 2));
            EXPECT_EQ(m_board.m_demoList.size(), 4u);
        } else {
            // Nothing left to undo: the first recorded push again, not the second.
            EXPECT_EQ(ObjectRows(), LaneWith(4, 2, 3, 2));
            EXPECT_EQ(m_board.m_demoList.size(), 3u);
        }
        EXPECT_EQ(m_board.m_nDemoStep, 1);
        EXPECT_TRUE(m_platform.m_messages.empty());
    }
}

TEST_F(StepDemoTest, AMapChangeMakesTheNextUseStartTheNewMapsRecord)
{
    LoadRows(kLane);
    SetRecord(m_board, kLaneRecord);
    m_board.StepDemo();
    ASSERT_EQ(m_board.m_nDemoStep, 1);

    // Map 1: keeper on (4, 4) with a box on its left and floor beyond it.
    LoadCatalogueMap(1);
    EXPECT_EQ(m_board.m_nDemoStep, 0);
    SetRecord(m_board, {{4, 4, 3, 4}});
    m_board.StepDemo();
    EXPECT_EQ(m_board.m_objects[2][4], CELL_BOX);
    EXPECT_EQ(m_board.m_objects[3][4], CELL_KEEPER);
    // The old lane list is gone: the one-push record is finished at once.
    ExpectFinishedMessage();
    EXPECT_TRUE(m_board.m_demoList.empty());
}

TEST_F(StepDemoTest, WithoutARecordNothingHappensUntilTheSolverFilesOne)
{
    LoadRows(kLane);
    m_board.m_bNoRecord = 1;
    ASSERT_EQ(m_board.Step(1, 0), MOVE_PUSHED);
    TakeSleeps();
    m_window.m_rects.clear();

    m_board.StepDemo();
    EXPECT_EQ(ObjectRows(), LaneWith(4, 2, 3, 2)); // the player's push stays
    EXPECT_EQ(m_board.m_nDemoStep, 0);
    EXPECT_TRUE(m_platform.m_sleeps.empty());
    EXPECT_TRUE(m_platform.m_messages.empty());
    EXPECT_TRUE(m_window.m_rects.empty());

    // The solver files its record while the map is shown (from its own thread,
    // in the game): the very next use takes it.
    m_board.m_nSolverCommand.store(SOLVER_CMD_RUN);
    CPushList solution;
    for (const CPushEntry& e : kLaneRecord)
        solution.push_back(std::make_unique<CPushEntry>(e));
    ASSERT_TRUE(m_board.RecordSolverSolution(solution, m_board.m_nMap));
    ASSERT_EQ(m_board.m_bNoRecord, 0);
    m_board.StepDemo();
    EXPECT_EQ(ObjectRows(), LaneWith(3, 2, 2, 2));
    EXPECT_EQ(m_board.m_demoList.size(), 4u);
    EXPECT_EQ(m_board.m_nDemoStep, 1);
}

TEST_F(StepDemoTest, ARecordWithoutEntriesEndsAtOnce)
{
    for (bool bPlayerPushed : {false, true}) {
        SCOPED_TRACE(bPlayerPushed ? "after a push of the player's" : "from the start");
        m_platform.m_messages.clear();
        LoadRows(kLane);
        SetRecord(m_board, {});
        if (bPlayerPushed) {
            ASSERT_EQ(m_board.Step(1, 0), MOVE_PUSHED);
        }
        TakeSleeps();

        m_board.StepDemo();
        // With pushes to take back, the no-move entry is the whole list.
        EXPECT_EQ(ObjectRows(), LaneWith(3, 2, 2, 2));
        EXPECT_EQ(TakeSleeps(), bPlayerPushed ? (std::vector<int>{50, 50}) : std::vector<int>{});
        ExpectFinishedMessage();
        EXPECT_EQ(m_board.m_nDemoStep, 0);
        EXPECT_TRUE(m_board.m_demoList.empty());
    }
}

TEST_F(StepDemoTest, DamagedEntriesAreSkippedSafelyAndTheDemonstrationGoesOn)
{
    LoadRows(kLane);
    const char beyondBefore = m_board.m_objects[GRID_COLS - 1][GRID_ROWS - 1];
    SetRecord(m_board, {
                           {-128, 2, 127, 2}, // a start off the map, a step that wraps round in bytes
                           {2, 2, 4, 2},      // from the keeper's cell, but two cells long
                           {3, 40, 3, 41},    // off the map with a unit step: tried from where the keeper is
                           {2, 2, 3, 2},      // a sound push at the end
                       });

    m_board.StepDemo();
    m_board.StepDemo();
    EXPECT_EQ(ObjectRows(), LaneWith(3, 2, 2, 2)); // nothing moved yet
    m_board.StepDemo();
    EXPECT_EQ(ObjectRows(), LaneWith(3, 2, 2, 3)); // no route: one step down from (2, 2)
    EXPECT_TRUE(m_platform.m_messages.empty());
    m_board.StepDemo();
    EXPECT_EQ(ObjectRows(), LaneWith(4, 2, 3, 2));
    ExpectFinishedMessage();
    EXPECT_EQ(m_board.m_nDemoStep, 0);
    EXPECT_EQ(m_board.m_objects[GRID_COLS - 1][GRID_ROWS - 1], beyondBefore);
    EXPECT_EQ(m_board.m_pushHistory.size(), 1u);
}

TEST_F(StepDemoTest, AnIndexTheListCannotHoldStartsOver)
{
    LoadRows(kLane);
    SetRecord(m_board, kLaneRecord);
    m_board.m_nDemoStep = 5; // with an empty list
    m_board.StepDemo();
    EXPECT_EQ(ObjectRows(), LaneWith(4, 2, 3, 2));
    EXPECT_EQ(m_board.m_nDemoStep, 1);
    m_board.m_nDemoStep = -1;
    m_board.StepDemo();
    EXPECT_EQ(m_board.m_nDemoStep, 1);
    EXPECT_EQ(m_board.m_demoList.size(), 4u); // started over after taking the push back
}

TEST_F(StepDemoTest, TheSolversRecordOfMapOneIsReplayedPushByPushToTheEnd)
{
    LoadCatalogueMap(1);
    ASSERT_EQ(m_board.m_bNoRecord, 1);
    // The search runs here, on the test's thread, where the game runs it on its own.
    StartSolverThread(m_board);
    m_platform.RunThreads();
    ASSERT_EQ(m_board.m_bNoRecord, 0);
    ASSERT_EQ(m_board.m_bSolverRecord, 1);
    const uint32_t nPushes = m_board.m_nRecordPushes;
    EXPECT_EQ(nPushes, 6u); // the fewest pushes that solve map 1

    for (uint32_t i = 1; i <= nPushes; ++i) {
        m_board.StepDemo();
        EXPECT_EQ(m_board.m_pushHistory.size(), i);
        EXPECT_EQ(m_platform.m_messages.size(), i == nPushes ? 1u : 0u);
    }
    ExpectFinishedMessage();
    EXPECT_EQ(m_board.m_nDemoStep, 0);
    // Every target holds a box, and the map stays loaded.
    for (int y = 0; y < m_board.m_nRows; ++y)
        for (int x = 0; x < m_board.m_nCols; ++x)
            if (m_board.m_floor[x][y] == CELL_TARGET) {
                EXPECT_EQ(m_board.m_objects[x][y], CELL_BOX) << x << "," << y;
            }
    EXPECT_EQ(m_board.m_nMap, 1);
}
