#include "BoardFixture.h"

namespace {

// An open room of 5 x 5 floor cells (columns and rows 1 to 5), keeper on (1, 1).
const std::vector<std::string> kOpenRoom = {
    // clang-format off
    "+++++++",
    "+^    +",
    "+     +",
    "+     +",
    "+    .+",
    "+     +",
    "+++++++",
    // clang-format on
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
int Px(const CBoard& b, int x)
{
    return (x + b.ViewOffsetX()) * TILE_SIZE + TILE_SIZE / 2;
}
int Py(const CBoard& b, int y)
{
    return (y + b.ViewOffsetY()) * TILE_SIZE + TILE_SIZE / 2;
}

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
    LoadRows(
        {
            // clang-format off
        "--+++++",
        "--+^ .+",
        "+++ #++",
        "+ #  #+",
        "+  +* +",
        "+* .#*+",
        "+++++++",
            // clang-format on
        },
        false);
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
        // clang-format off
        "+++++++",
        "+^    +",
        "+  #  +",
        "+  *  +",
        "+    .+",
        "+++++++",
        // clang-format on
    });
    EXPECT_EQ(m_board.ClickAt(Px(m_board, 3), Py(m_board, 2)), MOVE_DEAD_SQUARE);
    EXPECT_EQ(m_board.m_nKeeperX, 3); // walked up to the box from above
    EXPECT_EQ(m_board.m_nKeeperY, 1);
    EXPECT_EQ(m_board.m_objects[3][2], CELL_BOX);
}

namespace {

// Whether (x, y) lies within the loaded map's extent.
bool OnMap(const CBoard& b, int x, int y)
{
    return x >= 0 && y >= 0 && x < b.m_nCols && y < b.m_nRows;
}

// Checks a route FindRoute gave for the start cell (x, y): a walk for the
// keeper that begins next to it, goes one cell at a time and ends on (x, y),
// and whose cells before the last are open floor of the map.
::testing::AssertionResult IsWalkTo(const CBoard& b, const CRoute& route, int x, int y)
{
    if (route.empty())
        return ::testing::AssertionFailure() << "an empty route";
    if (route.back().x != x || route.back().y != y)
        return ::testing::AssertionFailure() << "ends on " << route.back().x << "," << route.back().y;
    int fromX = b.m_nKeeperX, fromY = b.m_nKeeperY;
    for (size_t i = 0; i < route.size(); ++i) {
        const CRouteNode& n = route[i];
        if (!IsUnitStep(n.x - fromX, n.y - fromY))
            return ::testing::AssertionFailure() << "jumps to " << n.x << "," << n.y << " at step " << i;
        if (!OnMap(b, n.x, n.y))
            return ::testing::AssertionFailure() << "leaves the map at step " << i;
        const bool bOpen = b.m_floor[n.x][n.y] != CELL_WALL && b.m_floor[n.x][n.y] != CELL_OUTSIDE &&
                           b.m_objects[n.x][n.y] != CELL_BOX && b.m_objects[n.x][n.y] != CELL_KEEPER;
        if (i + 1 < route.size() && !bOpen)
            return ::testing::AssertionFailure() << "crosses " << n.x << "," << n.y << " at step " << i;
        fromX = n.x;
        fromY = n.y;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// Every start cell an 8-bit coordinate can name, on a map as large as the grid
// and on a smaller one (the sanitizer builds watch the search's reads): none
// off the map has a route, and every route found is a walk to its cell.
TEST_F(BoardTest, FindRouteStaysOnTheLayersFromAnyStartCell)
{
    const struct {
        int map;
        int xStride; // the smaller map is sampled, every third column
    } cases[] = {{134, 1}, {1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        LoadCatalogueMap(c.map);
        int nRoutes = 0;
        for (int x = -128; x <= 127; x += c.xStride)
            for (int y = -128; y <= 127; ++y) {
                auto route = m_board.FindRoute(static_cast<int8_t>(x), static_cast<int8_t>(y));
                if (!OnMap(m_board, x, y)) {
                    EXPECT_FALSE(route) << x << "," << y;
                } else if (route) {
                    EXPECT_TRUE(IsWalkTo(m_board, *route, x, y)) << x << "," << y;
                    ++nRoutes;
                }
            }
        EXPECT_GT(nRoutes, 0);
    }
}

// A room as large as the grid, cut in two by a wall: every floor cell on the
// keeper's side has a route as short as the way across open floor, every one
// on the far side has none, and so has every cell beyond the grid's edge.
TEST_F(BoardTest, FindRouteOnAWholeGridRoomReachesExactlyTheKeepersSide)
{
    constexpr int CUT = 10; // the dividing wall's column
    std::vector<std::string> rows(GRID_ROWS, std::string(GRID_COLS, CELL_FLOOR));
    for (int y = 0; y < GRID_ROWS; ++y)
        for (int x = 0; x < GRID_COLS; ++x)
            if (x == 0 || y == 0 || x == GRID_COLS - 1 || y == GRID_ROWS - 1 || x == CUT)
                rows[y][x] = CELL_WALL;
    rows[1][1] = CELL_KEEPER;
    rows[GRID_ROWS - 2][CUT - 1] = CELL_TARGET;
    rows[GRID_ROWS - 2][GRID_COLS - 2] = CELL_BOX;
    LoadRows(rows);
    ASSERT_EQ(m_board.m_nCols, GRID_COLS);
    ASSERT_EQ(m_board.m_nRows, GRID_ROWS);

    for (int x = 1; x < GRID_COLS - 1; ++x)
        for (int y = 1; y < GRID_ROWS - 1; ++y) {
            if (x == CUT || (x == 1 && y == 1) || m_board.m_objects[x][y] == CELL_BOX)
                continue;
            auto route = m_board.FindRoute(static_cast<int8_t>(x), static_cast<int8_t>(y));
            if (x > CUT) {
                EXPECT_FALSE(route) << x << "," << y;
                continue;
            }
            ASSERT_TRUE(route) << x << "," << y;
            EXPECT_TRUE(IsWalkTo(m_board, *route, x, y)) << x << "," << y;
            EXPECT_EQ(route->size(), size_t((x - 1) + (y - 1))) << x << "," << y;
        }
    for (int i = -1; i <= GRID_COLS; ++i) {
        EXPECT_FALSE(m_board.FindRoute(static_cast<int8_t>(i), -1)) << i;
        EXPECT_FALSE(m_board.FindRoute(static_cast<int8_t>(i), GRID_ROWS)) << i;
    }
    for (int j = -1; j <= GRID_ROWS; ++j) {
        EXPECT_FALSE(m_board.FindRoute(-1, static_cast<int8_t>(j))) << j;
        EXPECT_FALSE(m_board.FindRoute(GRID_COLS, static_cast<int8_t>(j))) << j;
    }
}
