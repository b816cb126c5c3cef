// The design figures on small hand-drawn maps and on the catalogue itself,
// the blind spots checked against a plain forward search of a lone box.
#include "MapMetrics.h"

#include "board/Catalogue.h"
#include "board/CatalogueText.h"
#include "board/MoveNotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace ld;

namespace {

struct CLoaded {
    std::string codes;
    CBoard board;
    explicit CLoaded(const std::vector<std::string>& rows) : codes(CodesFromRows(rows))
    {
        LoadCodes(board, codes.c_str());
    }
};

// Whether a lone box on each cell can be pushed onto a target, by a plain
// forward search over every (box, keeper) pair of the map: the positions
// that win are found backwards from those with the box on a target, undoing
// walks and pushes one at a time.
std::vector<bool> LiveByForwardSearch(const CBoard& b)
{
    auto open = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < b.m_nCols && y < b.m_nRows && b.m_floor[x][y] != CELL_WALL &&
               b.m_floor[x][y] != CELL_OUTSIDE;
    };
    const int n = MAP_CELLS;
    std::vector<bool> win(static_cast<size_t>(n) * n, false);
    auto at = [&](int box, int keeper) { return static_cast<size_t>(box) * n + keeper; };
    std::vector<std::pair<int, int>> queue;
    for (int bx = 0; bx < b.m_nCols; ++bx)
        for (int by = 0; by < b.m_nRows; ++by)
            if (b.m_floor[bx][by] == CELL_TARGET)
                for (int kx = 0; kx < b.m_nCols; ++kx)
                    for (int ky = 0; ky < b.m_nRows; ++ky)
                        if (open(kx, ky) && (kx != bx || ky != by)) {
                            win[at(by * GRID_COLS + bx, ky * GRID_COLS + kx)] = true;
                            queue.emplace_back(by * GRID_COLS + bx, ky * GRID_COLS + kx);
                        }
    for (size_t i = 0; i < queue.size(); ++i) {
        const auto [box, keeper] = queue[i];
        const int bx = box % GRID_COLS, by = box / GRID_COLS, kx = keeper % GRID_COLS, ky = keeper / GRID_COLS;
        for (const CDirection& d : DIRECTIONS) {
            // A walk from (kx - d, ky - d) to the keeper's cell.
            const int px = kx - d.dx, py = ky - d.dy;
            if (open(px, py) && (px != bx || py != by) && !win[at(box, py * GRID_COLS + px)]) {
                win[at(box, py * GRID_COLS + px)] = true;
                queue.emplace_back(box, py * GRID_COLS + px);
            }
            // A push that left the box here and the keeper on the cell behind it.
            if (kx + d.dx == bx && ky + d.dy == by) {
                const int sx = kx - d.dx, sy = ky - d.dy; // where the keeper stood
                if (open(sx, sy) && !win[at(ky * GRID_COLS + kx, sy * GRID_COLS + sx)]) {
                    win[at(ky * GRID_COLS + kx, sy * GRID_COLS + sx)] = true;
                    queue.emplace_back(ky * GRID_COLS + kx, sy * GRID_COLS + sx);
                }
            }
        }
    }
    std::vector<bool> live(n, false);
    for (int box = 0; box < n; ++box)
        for (int keeper = 0; keeper < n && !live[box]; ++keeper)
            live[box] = win[at(box, keeper)];
    return live;
}

} // namespace

TEST(MetricsTest, CorridorShareAndStraightStores)
{
    struct {
        const char* name;
        std::vector<std::string> rows;
        int reachable, corridor, store;
    } const cases[] = {
        {"open room: no corridor, targets along a wall are no store",
         {"++++++", "+^   +", "+    +", "+....+", "++++++"},
         12,
         0,
         0},
        {"dead-end corridor of four targets", {"++++++++", "+^ ....+", "+  +++++", "++++----"}, 8, 4, 4},
        {"three targets in the corridor, one in its mouth",
         {"+++++++", "+^....+", "+  ++++", "+  +---", "++++---"},
         9,
         3,
         4},
        {"two corridor targets are not enough", {"++++++", "+^  .+", "+  ..+", "+ ++.+", "++++++"}, 10, 2, 0},
        {"a target on the far side breaks the run",
         {"+++++++++", "+^ .. ..+", "+ ++++ ++", "+      +-", "++++++++-"},
         15,
         11,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CLoaded m(c.rows);
        const CCorridorFigures f = MeasureCorridors(m.board);
        EXPECT_EQ(f.nReachable, c.reachable);
        EXPECT_EQ(f.nCorridor, c.corridor);
        EXPECT_EQ(f.nLongestStore, c.store);
    }
}

TEST(MetricsTest, ShareCountsOnlyTheFloorTheKeeperReaches)
{
    // The closed room on the right is floor the keeper never sees.
    CLoaded m({"++++++++", "+^ .+  +", "+   +  +", "++++++++"});
    const CCorridorFigures f = MeasureCorridors(m.board);
    EXPECT_EQ(f.nReachable, 6);
    EXPECT_DOUBLE_EQ(f.Share(), 0.0);
}

TEST(MetricsTest, BlindSpotsAreUnmarkedCellsALoneBoxCannotLeave)
{
    // The pocket at the bottom left: a box pushed down into (3, 4) can only
    // go on to the right when the keeper stands at (2, 4), and the keeper
    // reaches (2, 4) only through (3, 4). The pass marks none of it.
    CLoaded m({"+++++++", "+^   .+", "++ + ++", "++ + ++", "+    ++", "+++++++"});
    const std::vector<int> blind = FindBlindSpots(m.board);
    const std::vector<bool> live = LiveByForwardSearch(m.board);
    std::vector<int> expected;
    for (int y = 0; y < m.board.m_nRows; ++y)
        for (int x = 0; x < m.board.m_nCols; ++x)
            if (m.board.m_floor[x][y] == CELL_FLOOR && !live[y * GRID_COLS + x])
                expected.push_back(y * GRID_COLS + x);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(blind, expected);

    // A stored mark on every such cell closes them all.
    std::vector<std::string> rows = RowsFromCodes(m.codes.c_str());
    for (int c : expected)
        rows[c / GRID_COLS][c % GRID_COLS] = CELL_DEAD;
    CLoaded marked(rows);
    EXPECT_TRUE(FindBlindSpots(marked.board).empty());
}

TEST(MetricsTest, LoneBoxPullsAgreeWithAForwardSearchOnEveryMap)
{
    CBoard board;
    for (int n = 1; n <= MAP_COUNT; ++n) {
        SCOPED_TRACE(n);
        LoadCodes(board, GetCatalogueMap(n));
        const std::vector<bool> pulls = LiveCellsForLoneBox(board);
        const std::vector<bool> forward = LiveByForwardSearch(board);
        for (int y = 0; y < board.m_nRows; ++y)
            for (int x = 0; x < board.m_nCols; ++x)
                if (board.m_floor[x][y] != CELL_WALL && board.m_floor[x][y] != CELL_OUTSIDE) {
                    EXPECT_EQ(pulls[y * GRID_COLS + x], forward[y * GRID_COLS + x]) << x << "," << y;
                }
    }
}

TEST(MetricsTest, FloorOverlapSeesTurnsMirrorsAndShifts)
{
    const std::vector<std::string> room = {"-+++++", "++   +", "+^ + +", "+  ..+", "++++++"};
    const std::vector<std::string> mirrored = {"+++++-", "+   ++", "+ + ^+", "+..  +", "++++++"};
    const std::vector<std::string> turned = {"-++++", "++^ +", "+   +", "+ +.+", "+  .+", "+++++"};
    // The room's floor less one cell, standing one column further right.
    const std::vector<std::string> trimmed = {"--+++++", "-+++  +", "-+^ + +", "-+  ..+", "-++++++"};
    std::vector<std::string> codes(MAP_COUNT);
    codes[0] = CodesFromRows(room);
    codes[1] = CodesFromRows(mirrored);
    codes[2] = CodesFromRows(turned);
    codes[3] = CodesFromRows(trimmed);
    const CFloorIndex index(codes);
    EXPECT_EQ(index.FloorOf(1).nCells, 10);

    struct {
        int map;
        int other;
        double share;
    } const cases[] = {{1, 2, 1.0}, {1, 3, 1.0}, {1, 4, 0.9}, {2, 4, 0.9}, {3, 4, 0.9}};
    const auto orient = [&](int n) {
        CLoaded m(RowsFromCodes(codes[n - 1].c_str()));
        return FloorOrientations(m.board);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.other);
        EXPECT_DOUBLE_EQ(OverlapOf(index.FloorOf(c.map), orient(c.other)), c.share);
    }

    // Asked about map 1, the index never answers with map 1 itself.
    CLoaded self(room);
    const COverlap best = index.BestOverlap(self.board, 1);
    EXPECT_NE(best.nMap, 1);
    EXPECT_DOUBLE_EQ(best.share, 1.0);
    CLoaded candidate(room);
    EXPECT_EQ(index.BestOverlap(candidate.board, 0).nMap, 1);
}

TEST(MetricsTest, TraceFollowsEachBoxThroughTheSolution)
{
    // Two boxes; the one on the target at the right is never pushed.
    const std::vector<std::string> rows = {"+++++++", "+^# . +", "+    @+", "+++++++"};
    const std::string codes = CodesFromRows(rows);
    CBoard board;
    struct {
        const char* moves;
        EReplay replay;
        int pushes;
    } const cases[] = {
        {"RR", EReplay::COMPLETES, 2},
        {"rR", EReplay::FAILS, 1},   // a walk letter that pushes stops the replay after that push
        {"RRr", EReplay::FAILS, 2},  // completed before the last move
        {"RdlL", EReplay::FAILS, 1}, // a push into the wall
        {"R", EReplay::FAILS, 1},    // never completes
        {"Rx", EReplay::FAILS, 1},   // no such letter
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        const CSolutionTrace t = TraceSolution(board, codes.c_str(), c.moves);
        EXPECT_EQ(t.replay, c.replay);
        EXPECT_EQ(t.nPushes, c.pushes);
    }
    const CSolutionTrace t = TraceSolution(board, codes.c_str(), "RR");
    EXPECT_EQ(t.nNeverPushed, 1);
    EXPECT_EQ(t.nIdleOnTarget, 1);
    EXPECT_EQ(t.nBoxChanges, 1);
}

TEST(MetricsTest, TraceTellsWhichSolutionsNeedTheGuardOff)
{
    std::map<int, std::string> solutions;
    std::string error;
    ASSERT_TRUE(ReadSolutionsFile(VD_SOURCE_DIR "/res/solutions.txt", solutions, error)) << error;
    CBoard board;
    for (int n : {1, 31, 70}) {
        SCOPED_TRACE(n);
        const CSolutionTrace t = TraceSolution(board, GetCatalogueMap(n), solutions[n]);
        EXPECT_EQ(t.replay, n == 1 ? EReplay::COMPLETES : EReplay::GUARD_OFF);
        EXPECT_GT(t.nPushes, 0);
    }
    EXPECT_EQ(board.m_bPromptOff, 0);
}

TEST(MetricsTest, BuiltinSearchCountsTheGameSolversStates)
{
    CBoard board;
    struct {
        int map;
        uint32_t pool;
        int32_t status;
        int pushes;
    } const cases[] = {
        {1, SOLVER_MAX_STATES, SOLVER_FINISHED, 6},
        {31, SOLVER_MAX_STATES, SOLVER_NO_SOLUTION, -1}, // its stored marks block every solution
        {1, 10, SOLVER_GAVE_UP, -1},                     // the pool fills first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        LoadCodes(board, GetCatalogueMap(c.map));
        const CBuiltinResult r = RunBuiltinSearch(board, c.pool);
        EXPECT_EQ(r.nStatus, c.status);
        EXPECT_EQ(r.Solves(), c.status == SOLVER_FINISHED);
        EXPECT_EQ(r.nPushes, c.pushes);
        if (c.status == SOLVER_GAVE_UP) {
            EXPECT_EQ(r.nStates, c.pool);
        }
    }
}

TEST(MetricsTest, MeasureMapGathersTheFigures)
{
    std::vector<std::string> codes(MAP_COUNT);
    for (int n = 1; n <= MAP_COUNT; ++n)
        codes[n - 1] = std::string(GetCatalogueMap(n), MAP_CELLS);
    const CFloorIndex index(codes);
    const CMapFigures f =
        MeasureMap(GetCatalogueMap(31), "urrrDDLuullddddrrUUUruLddddlluuRlddrruUruulDDlluuRlddddrrrUU", &index, 31);
    EXPECT_EQ(f.nBoxes, 3);
    EXPECT_EQ(f.trace.replay, EReplay::GUARD_OFF);
    EXPECT_EQ(f.search.nStatus, SOLVER_NO_SOLUTION);
    // Map 32 repeats map 31 code for code.
    EXPECT_EQ(f.overlap.nMap, 32);
    EXPECT_DOUBLE_EQ(f.overlap.share, 1.0);
}
