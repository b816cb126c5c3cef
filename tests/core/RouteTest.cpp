#include "BoardFixture.h"

namespace {

// An open room of 5 x 5 floor cells (columns and rows 1 to 5), keeper on (1, 1).
const std::vector<std::string> kOpenRoom = {
    "+++++++",
    "+^    +",
    "+     +",
    "+     +",
    "+    .+",
    "+     +",
    "+++++++",
};

std::vector<std::string> WithBox(std::vector<std::string> rows, int x, int y)
{
    rows[y][x] = CELL_BOX;
    return rows;
}

std::vector<CCell> Cells(const CRoute& route)
{
    std::vector<CCell> cells;
    for (const CRouteNode& n : route)
        cells.emplace_back(n.x, n.y);
    return cells;
}

// Pixel at the centre of map cell (x, y) of the loaded board.
int Px(const CBoard& b, int x) { return (x + b.ViewOffsetX()) * TILE_SIZE + TILE_SIZE / 2; }
int Py(const CBoard& b, int y) { return (y + b.ViewOffsetY()) * TILE_SIZE + TILE_SIZE / 2; }

} // namespace

TEST_F(BoardTest, RouteIsTheShortestWithTiesBrokenByDirectionOrder)
{
    LoadRows(kOpenRoom);
    auto route = m_board.FindRoute(3, 3);
    ASSERT_TRUE(route);
    EXPECT_EQ(Cells(*route), (std::vector<CCell>{{2, 1}, {3, 1}, {3, 2}, {3, 3}}));
}

TEST_F(BoardTest, ClickWalksTheRouteWithAPauseAfterEveryStep)
{
    LoadRows(kOpenRoom);
    EXPECT_EQ(m_board.ClickAt(Px(m_board, 3), Py(m_board, 3)), MOVE_WALKED);
    EXPECT_EQ(m_platform.m_sleeps, (std::vector<int>{50, 50, 50, 50}));
    EXPECT_EQ(m_board.m_nKeeperX, 3);
    EXPECT_EQ(m_board.m_nKeeperY, 3);
    EXPECT_FALSE(m_board.m_pWalkPath);
    // Each step shows its two cells as it is made.
    EXPECT_EQ(RedrawnCells(), (std::vector<CCell>{{1, 1}, {2, 1}, {2, 1}, {3, 1}, {3, 1}, {3, 2}, {3, 2}, {3, 3}}));
}

TEST_F(BoardTest, ClickOnABoxWalksUpToItAndPushesItAway)
{
    LoadRows(WithBox(kOpenRoom, 3, 1));
    auto route = m_board.FindRoute(3, 1);
    ASSERT_TRUE(route);
    EXPECT_EQ(Cells(*route), (std::vector<CCell>{{2, 1}, {3, 1}}));
    EXPECT_EQ(m_board.ClickAt(Px(m_board, 3), Py(m_board, 1)), MOVE_PUSHED);
    EXPECT_EQ(m_board.m_objects[4][1], CELL_BOX);

    // The box now stands right of the keeper: the route is its cell alone.
    route = m_board.FindRoute(4, 1);
    ASSERT_TRUE(route);
    EXPECT_EQ(Cells(*route), (std::vector<CCell>{{4, 1}}));
    // Pushing it again would put it into the wall: the keeper stays beside it.
    EXPECT_EQ(m_board.ClickAt(Px(m_board, 4), Py(m_board, 1)), MOVE_PUSHED);
    EXPECT_EQ(m_board.ClickAt(Px(m_board, 5), Py(m_board, 1)), MOVE_BLOCKED);
    EXPECT_EQ(m_board.m_nKeeperX, 4);
}

TEST_F(BoardTest, ClickResultsForCellsThatLeadNowhere)
{
    LoadRows({
        "--+++++",
        "--+^ .+",
        "+++ #++",
        "+ #  #+",
        "+  +* +",
        "+* .#*+",
        "+++++++",
    }, false);
    struct CCase {
        const char* what;
        int px, py;
        uint8_t result;
    };
    const int ox = m_board.ViewOffsetX() * TILE_SIZE, oy = m_board.ViewOffsetY() * TILE_SIZE;
    const CCase cases[] = {
        {"the keeper", Px(m_board, 3), Py(m_board, 1), MOVE_ON_KEEPER},
        {"a wall", Px(m_board, 2), Py(m_board, 0), MOVE_WALL},
        {"an outside cell", Px(m_board, 0), Py(m_board, 0), MOVE_OUTSIDE},
        {"the margin left of the map", ox - 1, Py(m_board, 3), MOVE_OUTSIDE},
        {"the first pixel right of the map", ox + m_board.m_nCols * TILE_SIZE, Py(m_board, 3), MOVE_OUTSIDE},
        {"the first pixel below the map", Px(m_board, 3), oy + m_board.m_nRows * TILE_SIZE, MOVE_OUTSIDE},
        {"a negative point", -5, -5, MOVE_OUTSIDE},
        {"a cell boxes cut off", Px(m_board, 1), Py(m_board, 4), MOVE_BLOCKED},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_window.m_rects.clear();
        EXPECT_EQ(m_board.ClickAt(c.px, c.py), c.result);
        EXPECT_TRUE(m_window.m_rects.empty());
        EXPECT_EQ(m_board.m_nKeeperX, 3);
    }
}

TEST_F(BoardTest, ClickOnABoxThatWouldLandOnADeadSquareIsRefusedAfterTheWalk)
{
    LoadRows({
        "+++++++",
        "+^    +",
        "+  #  +",
        "+  *  +",
        "+    .+",
        "+++++++",
    });
    EXPECT_EQ(m_board.ClickAt(Px(m_board, 3), Py(m_board, 2)), MOVE_DEAD_SQUARE);
    EXPECT_EQ(m_board.m_nKeeperX, 3); // walked up to the box from above
    EXPECT_EQ(m_board.m_nKeeperY, 1);
    EXPECT_EQ(m_board.m_objects[3][2], CELL_BOX);
}

TEST_F(BoardTest, FindRouteStaysOnTheLayersFromAnyStartCell)
{
    LoadCatalogueMap(134);
    for (int x = -128; x <= 127; ++x)
        for (int y = -128; y <= 127; ++y) {
            auto route = m_board.FindRoute(static_cast<int8_t>(x), static_cast<int8_t>(y));
            if (x < 0 || y < 0 || x >= GRID_COLS || y >= GRID_ROWS) {
                EXPECT_FALSE(route) << x << "," << y;
            }
        }
    LoadCatalogueMap(1);
    for (int x = -128; x <= 127; x += 3)
        for (int y = -128; y <= 127; ++y)
            m_board.FindRoute(static_cast<int8_t>(x), static_cast<int8_t>(y));
}
