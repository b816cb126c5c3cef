// The row-bits floods against a plain breadth-first walk over the same cells.
#include "solver/RowBits.h"

#include <gtest/gtest.h>

#include <random>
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
