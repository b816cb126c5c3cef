/*
 * Checks which floor cells the marking pass turns into dead ones, first in small drawn rooms and
 * then in catalogue maps. Each room is a single picture that ToCodes turns into both the map to
 * load and the floor expected after the pass, so the two cannot drift apart. The catalogue test
 * compares the floor LoadMap leaves with the one FillLayers builds from the stored codes alone.
 */
#include "BoardFixture.h"

#include "board/Catalogue.h"

#include <cstring>

namespace {

// W wall, T target, . plain floor, D a cell the pass must mark, - outside.
std::vector<std::string> ToCodes(const std::vector<std::string>& pic, bool after)
{
    std::vector<std::string> rows;
    for (const std::string& line : pic) {
        std::string row;
        for (char c : line) {
            switch (c) {
            case 'W': row += CELL_WALL; break;
            case 'T': row += CELL_TARGET; break;
            case '.': row += CELL_FLOOR; break;
            // This is the only letter whose code depends on the flag: plain floor before the pass,
            // dead afterwards.
            case 'D': row += after ? CELL_DEAD : CELL_FLOOR; break;
            default: row += c; break;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

struct CRoom {
    const char* name;
    std::vector<std::string> pic;
};

} // namespace

TEST_F(BoardTest, MarkingPassFindsCornersAndClosedWallRuns)
{
    // A run along a wall is dead only if it holds no target and the wall has no gap: the alcove
    // keeps the middle of the row below it alive. A target stays a target even in a corner, as at
    // the foot of the corridor.
    const CRoom rooms[] = {
        {"room with a target in the bottom row", {"WWWWWWW", "WDDDDDW", "WD...DW", "WD.T.DW", "WWWWWWW"}},
        {"room with an alcove in the top wall", {"---W---", "WWWDWWW", "WD...DW", "WD...DW", "WD.T.DW", "WWWWWWW"}},
        {"room with a pillar and no target", {"WWWWWWW", "WDDDDDW", "WDW..DW", "WDDDDDW", "WWWWWWW"}},
        {"corridor walls on opposite sides only", {"WWWWWWW", "WD.T.DW", "WWW.WWW", "--W.W--", "--WTW--", "--WWW--"}},
    };
    for (const CRoom& room : rooms) {
        SCOPED_TRACE(room.name);
        LoadRows(ToCodes(room.pic, false));
        m_board.MarkDeadSquares();
        EXPECT_EQ(FloorRows(), ToCodes(room.pic, true));
        // A second pass adds nothing.
        m_board.MarkDeadSquares();
        EXPECT_EQ(FloorRows(), ToCodes(room.pic, true));
    }
}

TEST_F(BoardTest, MarkingPassLeavesTinyMapsAlone)
{
    LoadRows({"++++", "+ .+"}); // two rows: no interior
    m_board.MarkDeadSquares();
    EXPECT_EQ(FloorRows(), (std::vector<std::string>{"++++", "+ .+"}));
}

TEST(CatalogueDeadSquares, PassAddsOnlyWhatTheMapsDoNotStore)
{
    CFakePlatform platform;
    CBoard board;
    struct CCase {
        int map;
        int added;
    };
    for (const CCase c : {CCase{1, 0}, CCase{4, 0}, CCase{98, 0}, CCase{134, 1}}) {
        SCOPED_TRACE(c.map);
        ASSERT_EQ(board.LoadMap(c.map), 1);
        char marked[GRID_COLS][GRID_ROWS];
        std::memcpy(marked, board.m_floor, sizeof marked);
        // This rebuilds the floor without the marking pass, so each cell that differs from the
        // saved copy is one the pass added.
        board.FillLayers(GetCatalogueMap(c.map));
        int added = 0;
        for (int x = 0; x < board.m_nCols; ++x)
            for (int y = 0; y < board.m_nRows; ++y)
                added += marked[x][y] != board.m_floor[x][y];
        EXPECT_EQ(added, c.added);
        if (c.map == 134) {
            EXPECT_EQ(marked[1][1], CELL_DEAD); // the keeper starts on it
        }
    }
}
