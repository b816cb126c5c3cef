// Solver states, the interior index and the keeper-region floods.
#include "SolverTestHelpers.h"

#include <vector>

using namespace solver_test;

namespace {

// Checks the bytes of solver states, the numbering of interior cells and the flood that finds
// where the keeper can walk. Tests that read states call InitSolver first, which fills slot 0 and
// leaves the keeper's region marked on the grid. Child states are made by hand: marks go on the
// grid, then WriteChildState floods from them and writes a candidate into slot 1. KeyOf leaves out
// the link bytes, so boxes and region index can be compared apart from the parent. Where a test
// loops over AllVariants, every form must give the same bytes and marks.
std::vector<uint8_t> KeyOf(const CSolverSearch& search, uint32_t nSlot)
{
    const uint8_t* p = search.State(nSlot);
    return {p, p + search.KeySize()};
}

} // namespace

TEST(SolverState, Map1FirstStateAndThePushOfItsSecondBox)
{
    CFakePlatform platform;
    for (const CReferenceForm& variant : AllVariants()) {
        SCOPED_TRACE(VariantName(variant));
        CReferenceSearch search(CatalogueInput(1), variant);
        // The last column is the right border, at x = 7, while the interior runs from x = 1 to 6.
        // Indexes therefore step by 6 per row.
        EXPECT_EQ(search.m_nLastCol, 7);
        EXPECT_EQ(search.m_nInnerCols, 6);
        EXPECT_EQ(search.m_nLastRow, 7);
        EXPECT_EQ(search.m_nInnerRows, 6);
        // Four box bytes, one keeper-region byte and four link bytes.
        EXPECT_EQ(search.StateSize(), 9u);
        ASSERT_TRUE(search.InitSolver());

        // Boxes at (3,3), (5,3), (3,4), (4,5); the keeper's region is (4,3) and
        // (4,4), and the first state takes the smaller index, 15.
        EXPECT_EQ(KeyOf(search, 0), (std::vector<uint8_t>{14, 16, 20, 27, 15}));
        // The first state has no parent: its four link bytes are zero and LinkOf gives -1 for it.
        EXPECT_EQ(search.LinkOf(search.State(0)), -1);
        const uint8_t* pFirst = search.State(0);
        EXPECT_EQ(std::vector<uint8_t>(pFirst + 5, pFirst + 9), (std::vector<uint8_t>{0, 0, 0, 0}));
        EXPECT_EQ(MarkedCells(search, GRID_REGION), (CCellSet{{4, 3}, {4, 4}}));

        // Push the box at (5,3) right by hand, as the search marks it.
        search.RebuildSolverGrid(search.State(0));
        // The box lands on (6,3), index 2 * 6 + 5 = 17. The cell it left and the one the keeper
        // pushed from are marked as the start of the new region.
        search.Grid()[6][3] = CELL_BOX;
        search.Grid()[5][3] = GRID_PUSHED;
        search.Grid()[4][3] = GRID_PUSHED;
        // The flood has to take in (4,4) too, although the rebuild had marked it GRID_REGION. That
        // cell has the largest index of the three, 3 * 6 + 3 = 21, and a pushed state is named by
        // its largest.
        search.WriteChildState();
        EXPECT_EQ(MarkedCells(search, GRID_PUSHED), (CCellSet{{4, 3}, {5, 3}, {4, 4}}));
        EXPECT_EQ(KeyOf(search, 1), (std::vector<uint8_t>{14, 17, 20, 27, 21}));
        EXPECT_EQ(search.LinkOf(search.State(1)), 0);
        EXPECT_EQ(search.StateCount(), 1u) << "a candidate is not committed";
    }
}

// The index is (y - 1) * m_nInnerCols + (x - 1), row by row without the border. ColOf and RowOf
// must undo it for every interior cell.
TEST(SolverState, InteriorIndexFollowsTheScanOrder)
{
    CFakePlatform platform;
    for (int nMap : {1, 4, 92, 134}) {
        SCOPED_TRACE(nMap);
        const CSolverInput input = CatalogueInput(nMap);
        CSolverSearch search(input);
        const int nInner = search.m_nInnerCols * search.m_nInnerRows;
        EXPECT_EQ(search.IndexOf(1, 1), 0);
        EXPECT_EQ(search.IndexOf(input.nCols - 2, input.nRows - 2), nInner - 1);
        int nExpected = 0;
        for (int y = 1; y <= input.nRows - 2; ++y) {
            for (int x = 1; x <= input.nCols - 2; ++x, ++nExpected) {
                ASSERT_EQ(search.IndexOf(x, y), nExpected);
                ASSERT_EQ(search.ColOf(nExpected), x);
                ASSERT_EQ(search.RowOf(nExpected), y);
            }
        }
    }
    // The largest map: 18 x 14 interior cells, indexes 0 to 251.
    CSolverSearch search(CatalogueInput(134));
    // 13 * 18 + 17 = 251, which still fits the single byte a state has for each cell.
    EXPECT_EQ(search.IndexOf(18, 14), 251);
}

TEST(SolverState, SixteenBoxesMakeTwentyOneByteStates)
{
    const CSolverInput input = RowsInput({
        "++++++++++",
        "+^       +",
        "+ ###### +",
        "+ ###### +",
        "+ ####   +",
        "+........+",
        "+........+",
        "++++++++++",
    });
    EXPECT_EQ(input.nBoxes, 16);
    CSolverSearch search(input);
    // 16 box bytes, one region byte and four link bytes; the key is the same without the link.
    EXPECT_EQ(search.StateSize(), 21u);
    EXPECT_EQ(search.KeySize(), 17u);
    ASSERT_TRUE(search.InitSolver());
    EXPECT_EQ(search.BoxCount(), 16);
}

namespace {

struct CRegionCase {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> region; // the rows again, 'o' on the keeper's region
    int nFirstIndex;                 // the first state's keeper-region index
};

// Rows are drawn with their border, so a character's column and row are already the grid's x and
// y, and the result compares directly with MarkedCells.
CCellSet CellsMarked(const std::vector<std::string>& picture)
{
    CCellSet cells;
    for (size_t y = 0; y < picture.size(); ++y)
        for (size_t x = 0; x < picture[y].size(); ++x)
            if (picture[y][x] == 'o')
                cells.insert({static_cast<int>(x), static_cast<int>(y)});
    return cells;
}

} // namespace

// The spiral makes the flood turn up, left, down, right, up, left and down again before it reaches
// (1,8), so a single pass over the grid in one direction cannot find the whole region.
TEST(SolverRegion, FloodMarksExactlyTheKeepersRegion)
{
    // clang-format off
    const CRegionCase cases[] = {
        {"boxed in on all four sides",
         {"+++++++",
          "+  #  +",
          "+ #^# +",
          "+  #  +",
          "+++++++"},
         {"+++++++",
          "+  #  +",
          "+ #o# +",
          "+  #  +",
          "+++++++"},
         7},
        {"a dead square beside the keeper is in, a box and a wall are not",
         {"+++++++",
          "+*^# .+",
          "+++++++"},
         {"+++++++",
          "+oo# .+",
          "+++++++"},
         0},
        {"a spiral corridor that winds left and up from the keeper",
         {"+++++++++",
          "+       +",
          "+ +++++ +",
          "+ +   + +",
          "+ + +^+ +",
          "+ + +++ +",
          "+ +     +",
          "+ +++++++",
          "+.#     +",
          "+++++++++"},
         {"+++++++++",
          "+ooooooo+",
          "+o+++++o+",
          "+o+ooo+o+",
          "+o+o+o+o+",
          "+o+o+++o+",
          "+o+ooooo+",
          "+o+++++++",
          "+o#     +",
          "+++++++++"},
         0},
    };
    // clang-format on
    for (const CRegionCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const CReferenceForm& variant : AllVariants()) {
            SCOPED_TRACE(VariantName(variant));
            CReferenceSearch search(RowsInput(c.rows), variant);
            ASSERT_TRUE(search.InitSolver());
            EXPECT_EQ(MarkedCells(search, GRID_REGION), CellsMarked(c.region));
            // The region byte follows the box bytes. For the boxed-in keeper at (3,2), with five
            // interior columns, it is 1 * 5 + 2 = 7.
            EXPECT_EQ(search.State(0)[search.BoxCount()], c.nFirstIndex);
        }
    }
}

TEST(SolverRegion, OneCellRegionGivesItsOwnIndexUnderBothChoices)
{
    // The keeper at (3,2) cannot move: its region is its own cell, index 7,
    // whether the first state's smallest or a pushed state's largest index
    // names it.
    for (const CReferenceForm& variant : AllVariants()) {
        SCOPED_TRACE(VariantName(variant));
        CReferenceSearch search(RowsInput({"+++++++", "+  #  +", "+ #^# +", "+  #  +", "+++++++"}), variant);
        ASSERT_TRUE(search.InitSolver());
        EXPECT_EQ(search.State(0)[4], 7);
        // No box is moved; marking the keeper's cell is enough to start the flood of a child
        // state.
        search.Grid()[3][2] = GRID_PUSHED;
        search.WriteChildState();
        EXPECT_EQ(search.State(1)[4], 7);
        EXPECT_EQ(MarkedCells(search, GRID_PUSHED), (CCellSet{{3, 2}}));
    }
}

TEST(SolverRegion, RebuildRestoresTheRegionFromAnyOfItsCells)
{
    // Map 1's first region is (4,3) and (4,4): decoding the state with either
    // cell as its keeper-region index marks the same grid.
    for (const CReferenceForm& variant : AllVariants()) {
        SCOPED_TRACE(VariantName(variant));
        CReferenceSearch search(CatalogueInput(1), variant);
        ASSERT_TRUE(search.InitSolver());
        // A state written by hand: four boxes, region index 15 for (4,3), and an empty link.
        uint8_t state[9] = {14, 16, 20, 27, 15, 0, 0, 0, 0};
        search.RebuildSolverGrid(state);
        const CCellSet boxes = MarkedCells(search, CELL_BOX);
        EXPECT_EQ(MarkedCells(search, GRID_REGION), (CCellSet{{4, 3}, {4, 4}}));
        // Index 21 is (4,4), the region's other cell. First states store the smallest index and
        // pushed states the largest, so decoding must not depend on which one it gets.
        state[4] = 21;
        search.RebuildSolverGrid(state);
        EXPECT_EQ(MarkedCells(search, GRID_REGION), (CCellSet{{4, 3}, {4, 4}}));
        EXPECT_EQ(MarkedCells(search, CELL_BOX), boxes);
        EXPECT_EQ(boxes, (CCellSet{{3, 3}, {5, 3}, {3, 4}, {4, 5}}));
    }
}
