// The row-bits floods, and the one-word floods of small maps, against a
// plain breadth-first walk over the same cells.
#include "solver/RowBits.h"
#include "solver/PackedCells.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <utility>
#include <vector>

namespace {

// Rows 1 to 14, columns 1 to 18: the largest interior.
constexpr int FIRST_ROW = 1, LAST_ROW = GRID_ROWS - 2, FIRST_COL = 1, LAST_COL = GRID_COLS - 2;

CRowBits WalkFrom(const CRowBits& seeds, const CRowBits& open)
{
    CRowBits reached = seeds;
    std::vector<std::pair<int, int>> queue;
    for (int y = 0; y < GRID_ROWS; ++y)
        for (int x = 0; x < GRID_COLS; ++x)
            if (seeds.Has(x, y))
                queue.push_back({x, y});
    for (size_t q = 0; q < queue.size(); ++q) {
        const auto [x, y] = queue[q];
        for (const CDirection& d : DIRECTIONS) {
            const int nx = x + d.dx, ny = y + d.dy;
            if (nx < 0 || ny < 0 || nx >= GRID_COLS || ny >= GRID_ROWS)
                continue;
            if (open.Has(nx, ny) && !reached.Has(nx, ny)) {
                reached.Set(nx, ny);
                queue.push_back({nx, ny});
            }
        }
    }
    return reached;
}

// A set of rows in one word, cell by cell.
CPackedCells Packed(const CPackedLayout& layout, const CRowBits& rows, int nCols, int nRows)
{
    CPackedCells cells = 0;
    for (int y = 1; y <= nRows; ++y)
        for (int x = 1; x <= nCols; ++x)
            if (rows.Has(x, y))
                cells |= layout.Bit(x, y);
    return cells;
}

// And back, cell by cell.
CRowBits Unpacked(const CPackedLayout& layout, CPackedCells cells, int nCols, int nRows)
{
    CRowBits rows;
    for (int y = 1; y <= nRows; ++y)
        for (int x = 1; x <= nCols; ++x)
            if (cells & layout.Bit(x, y))
                rows.Set(x, y);
    return rows;
}

// The floods of one word for a stride known only when the test runs.
struct CPackedFloods {
    bool (*flood)(CPackedCells&, CPackedCells, CPackedCells);
    int (*inLayers)(CPackedCells&, CPackedCells, CPackedCells*);
};
CPackedFloods PackedFloodsFor(int nStride)
{
    static constexpr auto FLOODS = []<int... STRIDES>(std::integer_sequence<int, STRIDES...>)
    {
        return std::array<CPackedFloods, sizeof...(STRIDES)>{
            CPackedFloods{&PackedFlood<STRIDES + 2>, &PackedFloodInLayers<STRIDES + 2>}...};
    }
    (std::make_integer_sequence<int, CPackedLayout::MAX_STRIDE - 1>());
    return FLOODS[nStride - 2];
}

bool Same(const CRowBits& a, const CRowBits& b)
{
    for (int y = 0; y < GRID_ROWS; ++y)
        if (a.r[y] != b.r[y])
            return false;
    return true;
}

} // namespace

TEST(RowBits, FloodsReachWhatAWalkReaches)
{
    // Open cells from sparse (many small pieces, long windings) to dense;
    // seeds inside and outside the open cells, one or several.
    std::mt19937 rng(7);
    for (int n = 0; n < 3000; ++n) {
        SCOPED_TRACE(n);
        const unsigned nOpenIn8 = 2 + n % 6;
        CRowBits open, seeds;
        for (int y = FIRST_ROW; y <= LAST_ROW; ++y)
            for (int x = FIRST_COL; x <= LAST_COL; ++x)
                if (rng() % 8 < nOpenIn8)
                    open.Set(x, y);
        for (int k = 0, nSeeds = 1 + n % 3; k < nSeeds; ++k)
            seeds.Set(FIRST_COL + rng() % (LAST_COL - FIRST_COL + 1), FIRST_ROW + rng() % (LAST_ROW - FIRST_ROW + 1));
        const CRowBits expected = WalkFrom(seeds, open);

        CRowBits flooded = seeds;
        FloodRows(flooded, open, FIRST_ROW, LAST_ROW);
        ASSERT_TRUE(Same(flooded, expected));

        // With a stop cell: true exactly when the stop lies in the reach, and
        // what was flooded by then is part of it.
        const int xStop = FIRST_COL + rng() % (LAST_COL - FIRST_COL + 1);
        const int yStop = FIRST_ROW + rng() % (LAST_ROW - FIRST_ROW + 1);
        CRowBits partial = seeds;
        ASSERT_EQ(FloodRowsUntil(partial, open, FIRST_ROW, LAST_ROW, xStop, yStop, FIRST_ROW, LAST_ROW),
                  expected.Has(xStop, yStop));
        for (int y = 0; y < GRID_ROWS; ++y)
            ASSERT_EQ(partial.r[y] & ~expected.r[y], 0u) << "row " << y;
        if (!expected.Has(xStop, yStop)) {
            ASSERT_TRUE(Same(partial, expected));
        }
    }
}

TEST(RowBits, LastCellIsTheLastInScanOrder)
{
    CRowBits cells;
    int x = -1, y = -1;
    EXPECT_FALSE(LastCell(cells, FIRST_ROW, LAST_ROW, x, y));
    cells.Set(18, 3);
    cells.Set(1, 9);
    cells.Set(4, 9);
    ASSERT_TRUE(LastCell(cells, FIRST_ROW, LAST_ROW, x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(4, 9));
    // Rows beyond the range asked for do not count.
    ASSERT_TRUE(LastCell(cells, FIRST_ROW, 8, x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(18, 3));
}

TEST(PackedCells, FloodsReachWhatAWalkReaches)
{
    // Every interior that fits one word, from one column to the widest, with
    // open cells sparse to dense and seeds inside them; the flood's result,
    // with and without a stop cell, and the last cell of what it reached.
    std::mt19937 rng(11);
    int nLayouts = 0;
    for (int nCols = 1; nCols <= LAST_COL; ++nCols) {
        for (int nRows = 1; nRows <= LAST_ROW; ++nRows) {
            if (!CPackedLayout::Fits(nCols, nRows))
                continue;
            ++nLayouts;
            const CPackedLayout layout(nCols, nRows);
            ASSERT_TRUE(layout.Packs());
            const CPackedFloods floods = PackedFloodsFor(layout.Stride());
            for (int n = 0; n < 60; ++n) {
                SCOPED_TRACE(testing::Message() << nCols << " x " << nRows << ", case " << n);
                CRowBits open, seeds;
                for (int y = 1; y <= nRows; ++y)
                    for (int x = 1; x <= nCols; ++x)
                        if (rng() % 8 < 2 + unsigned(n % 6))
                            open.Set(x, y);
                for (int k = 0; k < 1 + n % 2; ++k) {
                    const int x = 1 + rng() % nCols, y = 1 + rng() % nRows;
                    if (open.Has(x, y))
                        seeds.Set(x, y);
                }
                const CRowBits expected = WalkFrom(seeds, open);
                const CPackedCells openCells = Packed(layout, open, nCols, nRows);
                CPackedCells flooded = Packed(layout, seeds, nCols, nRows);
                ASSERT_FALSE(floods.flood(flooded, openCells, 0));
                ASSERT_TRUE(Same(Unpacked(layout, flooded, nCols, nRows), expected));
                // Step by step the flood ends on the same cells, one step's
                // reach holding the one before.
                CPackedCells layers[CPackedLayout::MAX_LAYERS];
                CPackedCells stepped = Packed(layout, seeds, nCols, nRows);
                const int nLayers = floods.inLayers(stepped, openCells, layers);
                ASSERT_TRUE(stepped == flooded && layers[nLayers - 1] == flooded);
                for (int k = 1; k < nLayers; ++k)
                    ASSERT_TRUE((layers[k - 1] & ~layers[k]) == 0 && layers[k - 1] != layers[k]);
                int xLast = 0, yLast = 0;
                ASSERT_EQ(layout.LastIndexOf(flooded),
                          LastCell(expected, 1, nRows, xLast, yLast) ? (xLast - 1) + nCols * (yLast - 1) : -1);

                const int xStop = 1 + rng() % nCols, yStop = 1 + rng() % nRows;
                CPackedCells partial = Packed(layout, seeds, nCols, nRows);
                ASSERT_EQ(floods.flood(partial, openCells, layout.Bit(xStop, yStop)), expected.Has(xStop, yStop));
                ASSERT_TRUE((partial & ~Packed(layout, expected, nCols, nRows)) == 0);
            }
        }
    }
    // Up to 18 columns by 5 rows, 14 rows of 7 columns, 1 by 14: the
    // interiors of nearly every catalogue map.
    EXPECT_GT(nLayouts, 100);
    EXPECT_FALSE(CPackedLayout(LAST_COL, LAST_ROW).Packs());
}
