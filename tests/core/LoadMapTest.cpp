/*
 * Checks what loading a numbered map does to the board: the sizes it sets, how map codes are split
 * over two grids, what a refused number leaves alone, and how a running solver is treated. Solver
 * state is set by hand through the board's atomic fields, and waits are read back from the fake
 * platform's list of sleeps, so no real search or delay is needed. Grids are indexed column first,
 * then row.
 */
#include "BoardFixture.h"

#include "board/Catalogue.h"

#include <cstring>

namespace {

struct CExpectedLoad {
    int map;
    int cols, rows, boxes, viewCols, viewRows;
};

} // namespace

TEST_F(BoardTest, LoadMapSetsExtentBoxesAndView)
{
    // The view is at least 10 by 8 in these cases, and a larger map widens it: map 4 is 6 by 8 and
    // gets 10 by 8, map 92 is 19 by 6 and gets 19 by 8.
    const CExpectedLoad cases[] = {
        {1, 8, 8, 4, 10, 8},      {4, 6, 8, 5, 10, 8},   {92, 19, 6, 6, 19, 8},
        {134, 20, 16, 3, 20, 16}, {11, 12, 6, 4, 12, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        ASSERT_EQ(m_board.LoadMap(c.map), 1);
        EXPECT_EQ(m_board.m_nMap, c.map);
        EXPECT_EQ(m_board.m_nCols, c.cols);
        EXPECT_EQ(m_board.m_nRows, c.rows);
        EXPECT_EQ(m_board.m_nBoxes, c.boxes);
        EXPECT_EQ(m_board.m_nViewCols, c.viewCols);
        EXPECT_EQ(m_board.m_nViewRows, c.viewRows);
    }
}

TEST_F(BoardTest, LoadMapSplitsCodesIntoFloorAndObjects)
{
    ASSERT_EQ(m_board.LoadMap(98), 1);
    // Map 98's keeper starts on a target (row 4, column 4).
    EXPECT_EQ(m_board.m_floor[4][4], CELL_TARGET);
    EXPECT_EQ(m_board.m_objects[4][4], CELL_KEEPER);
    ASSERT_EQ(m_board.LoadMap(4), 1);
    // Map 4's box on a target, row 6 column 3.
    EXPECT_EQ(m_board.m_floor[3][6], CELL_TARGET);
    EXPECT_EQ(m_board.m_objects[3][6], CELL_BOX);
    EXPECT_EQ(m_board.m_floor[3][2], CELL_FLOOR); // the box on floor at (3, 2)
    EXPECT_EQ(m_board.m_objects[3][2], CELL_BOX);
    EXPECT_EQ(m_board.m_objects[0][0], 0);
}

TEST_F(BoardTest, LoadMapRefusesNumbersOutsideTheCatalogue)
{
    LoadCatalogueMap(5);
    m_board.Step(0, 1);
    ASSERT_EQ(m_board.m_nSolverCommand.load(), SOLVER_CMD_RUN);
    // A successful load leaves RUN here, so STOP would be overwritten if a refused number got that
    // far.
    m_board.m_nSolverCommand.store(SOLVER_CMD_STOP);
    char floor[GRID_COLS][GRID_ROWS], objects[GRID_COLS][GRID_ROWS];
    std::memcpy(floor, m_board.m_floor, sizeof floor);
    std::memcpy(objects, m_board.m_objects, sizeof objects);
    // 0 and 135 lie just outside the valid range of 1 to 134.
    for (int n : {0, 135, -1, 100000}) {
        EXPECT_EQ(m_board.LoadMap(n), 0) << n;
        EXPECT_EQ(m_board.m_nMap, 5);
        EXPECT_EQ(m_board.m_nSolverCommand.load(), SOLVER_CMD_STOP);
        EXPECT_EQ(std::memcmp(floor, m_board.m_floor, sizeof floor), 0);
        EXPECT_EQ(std::memcmp(objects, m_board.m_objects, sizeof objects), 0);
    }
    EXPECT_TRUE(m_platform.m_sleeps.empty());
}

TEST_F(BoardTest, ReloadingTheLoadedMapRestartsItWithoutStoppingTheSolver)
{
    LoadCatalogueMap(1);
    // The keeper starts at (4, 4) and pushes the box from (3, 4) to (2, 4), which gives the reload
    // something to undo.
    ASSERT_EQ(m_board.Step(-1, 0), MOVE_PUSHED);
    ASSERT_TRUE(m_board.CanUndo());
    m_board.m_nDemoStep = 3;
    // With a running status, a stop request would have to wait, so an empty sleep list proves that
    // none was made.
    m_board.m_nSolverStatus.store(SOLVER_RUNNING);
    m_board.m_nSolverCommand.store(SOLVER_CMD_RUN);

    ASSERT_EQ(m_board.LoadMap(1), 1);
    EXPECT_TRUE(m_platform.m_sleeps.empty()); // no stop, no wait
    EXPECT_EQ(m_board.m_nSolverCommand.load(), SOLVER_CMD_RUN);
    EXPECT_FALSE(m_board.CanUndo());
    EXPECT_TRUE(m_board.m_pushHistory.empty());
    EXPECT_EQ(m_board.m_nDemoStep, 0);
    EXPECT_EQ(m_board.m_objects[3][4], CELL_BOX); // the pushed box is back
    EXPECT_EQ(m_board.m_objects[2][4], 0);
}

TEST_F(BoardTest, ChangingMapStopsTheSolverAndWaitsAtMostAHundredMilliseconds)
{
    LoadCatalogueMap(1);
    m_board.m_nSolverStatus.store(SOLVER_RUNNING); // a search that never answers
    ASSERT_EQ(m_board.LoadMap(2), 1);
    // This is a hundred sleeps of 1 ms each, not the two values 100 and 1. The status never
    // changes, so the wait runs to its limit and the load still succeeds.
    EXPECT_EQ(m_platform.m_sleeps, std::vector<int>(100, 1));
    // Map 2 has no solver record, so the new search may run.
    EXPECT_EQ(m_board.m_nSolverCommand.load(), SOLVER_CMD_RUN);

    // A search that answers at once is not waited for.
    m_platform.m_sleeps.clear();
    m_board.m_nSolverStatus.store(SOLVER_STOPPED);
    ASSERT_EQ(m_board.LoadMap(3), 1);
    EXPECT_TRUE(m_platform.m_sleeps.empty());
}

TEST_F(BoardTest, KeeperPositionIsFixedByDrawingNotByLoading)
{
    // Maps whose keepers all start on different cells, so that a load that
    // set the keeper itself would show.
    struct CCase {
        int map, keeperX, keeperY;
    };
    // The first pass expects (0, 0), which holds only for a board that has never been drawn.
    CBoard fresh;
    int prevX = 0, prevY = 0; // nothing drawn yet
    // Order matters, as each load is checked against the keeper before it: loading map 2 still
    // shows map 1's (4, 4) until DrawAll makes it (3, 1).
    for (const CCase c : {CCase{1, 4, 4}, CCase{2, 3, 1}, CCase{134, 1, 1}, CCase{3, 1, 3}, CCase{6, 11, 8}}) {
        SCOPED_TRACE(c.map);
        ASSERT_EQ(fresh.LoadMap(c.map), 1);
        EXPECT_EQ(fresh.m_nKeeperX, prevX) << "still the previous map's keeper";
        EXPECT_EQ(fresh.m_nKeeperY, prevY);
        fresh.DrawAll();
        EXPECT_EQ(fresh.m_nKeeperX, c.keeperX);
        EXPECT_EQ(fresh.m_nKeeperY, c.keeperY);
        prevX = c.keeperX;
        prevY = c.keeperY;
    }
}

TEST(CatalogueExtent, ScansOnlyTheFirstRowAndColumn)
{
    // 9 is none of the expected results, so an output left unset would show.
    uint8_t cols = 9, rows = 9;
    GetMapExtent(GetCatalogueMap(134), cols, rows);
    EXPECT_EQ(cols, 20);
    EXPECT_EQ(rows, 16);
    GetMapExtent(GetCatalogueMap(1), cols, rows);
    EXPECT_EQ(cols, 8);
    EXPECT_EQ(rows, 8);
    // With no cell belonging to a map, both counts must come out as 0 rather than keep their
    // earlier 8.
    const std::string empty(MAP_CELLS, CELL_BEYOND);
    GetMapExtent(empty.c_str(), cols, rows);
    EXPECT_EQ(cols, 0);
    EXPECT_EQ(rows, 0);
}
