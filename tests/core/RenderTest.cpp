#include "BoardFixture.h"

#include "render/WindowGeometry.h"

namespace {

// A tile strip whose tiles are flat colours, 0xff000000 + tile number + 1.
std::vector<uint32_t> FlatStrip()
{
    std::vector<uint32_t> strip(TILE_COUNT * TILE_SIZE * TILE_SIZE);
    for (int y = 0; y < TILE_SIZE; ++y)
        for (int x = 0; x < TILE_COUNT * TILE_SIZE; ++x)
            strip[y * TILE_COUNT * TILE_SIZE + x] = 0xff000000u + static_cast<uint32_t>(x / TILE_SIZE) + 1;
    return strip;
}

} // namespace

class RenderTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        const auto strip = FlatStrip();
        m_board.SetTileStrip(strip.data());
    }
    // The tile shown at view cell (c, r) of the offscreen picture; checks the
    // whole 30 x 30 block is that one tile.
    int TileAt(int c, int r)
    {
        const uint32_t first = m_board.m_bmpBoard.Row(r * TILE_SIZE)[c * TILE_SIZE];
        for (int y = 0; y < TILE_SIZE; ++y)
            for (int x = 0; x < TILE_SIZE; ++x)
                if (m_board.m_bmpBoard.Row(r * TILE_SIZE + y)[c * TILE_SIZE + x] != first)
                    return -1;
        return static_cast<int>(first - 0xff000000u) - 1;
    }
};

TEST_F(RenderTest, MapsAreCentredInTheViewWithTheOddCellRightAndBelow)
{
    struct CCase {
        int map, offX, offY;
    };
    for (const CCase c : {CCase{1, 1, 0}, CCase{2, 0, 0}, CCase{4, 2, 0}, CCase{11, 0, 1}, CCase{134, 0, 0}}) {
        SCOPED_TRACE(c.map);
        LoadCatalogueMap(c.map);
        EXPECT_EQ(m_board.ViewOffsetX(), c.offX);
        EXPECT_EQ(m_board.ViewOffsetY(), c.offY);
    }
    LoadCatalogueMap(1);
    EXPECT_EQ(TileAt(0, 3), TILE_OUTSIDE); // view column 0: margin
    EXPECT_EQ(TileAt(9, 3), TILE_OUTSIDE); // view column 9: margin
    EXPECT_EQ(TileAt(1, 3), TILE_WALL);    // map column 0 in view column 1
    EXPECT_EQ(TileAt(5, 4), TILE_KEEPER);  // keeper (4, 4)
    EXPECT_EQ(TileAt(4, 4), TILE_BOX);     // box (3, 4)
    EXPECT_EQ(TileAt(2, 4), TILE_TARGET);  // target (1, 4)
    LoadCatalogueMap(2);
    EXPECT_EQ(TileAt(9, 0), TILE_OUTSIDE);
    EXPECT_EQ(TileAt(0, 0), TILE_WALL);
}

TEST_F(RenderTest, TileTableCoversBoxesKeeperAndTargetsOnEveryFloor)
{
    LoadRows({
        "+++++++++",
        "+^#*.@  +",
        "+* #    +",
        "+++++++++",
    });
    // Put the keeper onto a dead square and a target to see both keeper tiles,
    // and a box onto dead floor (the guard off lets a push put it there).
    m_board.m_objects[1][1] = 0;
    m_board.m_objects[1][2] = CELL_KEEPER;
    m_board.m_objects[3][1] = CELL_BOX;
    m_board.DrawAll();
    const int ox = m_board.ViewOffsetX(), oy = m_board.ViewOffsetY();
    EXPECT_EQ(TileAt(ox + 1, oy + 2), TILE_KEEPER); // keeper on dead floor looks like on floor
    EXPECT_EQ(TileAt(ox + 3, oy + 1), TILE_BOX);    // and so does a box on dead floor
    EXPECT_EQ(TileAt(ox + 3, oy + 2), TILE_BOX);
    m_board.m_objects[3][1] = 0;
    m_board.DrawCell(3, 1);
    EXPECT_EQ(TileAt(ox + 3, oy + 1), TILE_FLOOR); // dead floor looks like floor
    EXPECT_EQ(TileAt(ox + 4, oy + 1), TILE_TARGET);
    EXPECT_EQ(TileAt(ox + 5, oy + 1), TILE_BOX_ON_TARGET);
    m_board.m_objects[1][2] = 0;
    m_board.m_objects[4][1] = CELL_KEEPER;
    m_board.DrawCell(4, 1);
    EXPECT_EQ(TileAt(ox + 4, oy + 1), TILE_KEEPER_ON_TARGET);
    EXPECT_EQ(m_board.m_nKeeperX, 4);
    EXPECT_EQ(m_board.m_nKeeperY, 1);
}

TEST_F(RenderTest, DrawCellOffTheMapDrawsNothingAndKeepsTheKeeper)
{
    LoadCatalogueMap(1);
    const auto before = m_board.m_bmpBoard.m_pixels;
    for (int x = -128; x <= 127; ++x)
        for (int y = -128; y <= 127; ++y)
            if (x < 0 || y < 0 || x >= m_board.m_nCols || y >= m_board.m_nRows)
                m_board.DrawCell(static_cast<int8_t>(x), static_cast<int8_t>(y));
    EXPECT_TRUE(m_window.m_rects.empty());
    EXPECT_EQ(m_board.m_bmpBoard.m_pixels, before);
    EXPECT_EQ(m_board.m_nKeeperX, 4);
    EXPECT_EQ(m_board.m_nKeeperY, 4);
}

TEST_F(RenderTest, DrawAllFillsTheMarginOnlyWhenTheMapIsSmallerThanTheView)
{
    ASSERT_EQ(m_board.LoadMap(134), 1);
    m_board.DrawAll();
    EXPECT_EQ(m_window.m_rects.size(), 320u); // no fill, the map's cells only
    m_window.m_rects.clear();
    ASSERT_EQ(m_board.LoadMap(1), 1);
    m_board.DrawAll();
    ASSERT_EQ(m_window.m_rects.size(), 80u + 64u);
    EXPECT_EQ(m_window.m_rects.front(), (CShownRect{0, 0, 30, 30}));
    EXPECT_EQ(m_window.m_rects[79], (CShownRect{270, 210, 30, 30}));
    EXPECT_EQ(m_window.m_rects[80], (CShownRect{30, 0, 30, 30})); // map cell (0, 0)
    m_window.m_rects.clear();
    m_board.Paint();
    EXPECT_EQ(m_window.m_rects, (std::vector<CShownRect>{{0, 0, 300, 240}}));
}

// The window itself measures its real margins (the window tests check that
// exactly the view shows); the core gives the view's size and the title.
TEST(WindowGeometry, ViewSizeAndTitle)
{
    CFakePlatform platform;
    CBoard board;
    ASSERT_EQ(board.LoadMap(1), 1);
    EXPECT_EQ(ViewPixelSize(board).cx, 300);
    EXPECT_EQ(ViewPixelSize(board).cy, 240);
    EXPECT_EQ(WindowTitle(board), "Voskel Dorrin - Map 1/134");
    ASSERT_EQ(board.LoadMap(134), 1);
    EXPECT_EQ(ViewPixelSize(board).cx, 600);
    EXPECT_EQ(ViewPixelSize(board).cy, 480);
    EXPECT_EQ(WindowTitle(board), "Voskel Dorrin - Map 134/134");
}
