#include "Corridors.h"

#include "MapGeometry.h"

#include <algorithm>

namespace ld {

namespace {

bool Closed(const CBoard& board, int x, int y)
{
    return !IsOpen(board, x, y);
}

// Closed on both sides across a line along axis a (0: a row, 1: a column).
bool NarrowAcross(const CBoard& board, int x, int y, int a)
{
    return a == 0 ? Closed(board, x, y - 1) && Closed(board, x, y + 1)
                  : Closed(board, x - 1, y) && Closed(board, x + 1, y);
}

// Closed on at least one side across the line: a box there cannot leave it.
bool HeldInLine(const CBoard& board, int x, int y, int a)
{
    return a == 0 ? Closed(board, x, y - 1) || Closed(board, x, y + 1)
                  : Closed(board, x - 1, y) || Closed(board, x + 1, y);
}

} // namespace

CCorridorFigures MeasureCorridors(const CBoard& board)
{
    CCorridorFigures f;
    const std::vector<bool> reach = ReachableFloor(board);
    for (int y = 0; y < board.m_nRows; ++y)
        for (int x = 0; x < board.m_nCols; ++x) {
            if (!reach[CellOf(x, y)])
                continue;
            ++f.nReachable;
            f.nCorridor += NarrowAcross(board, x, y, 0) || NarrowAcross(board, x, y, 1);
        }
    // Runs of reachable targets along rows (a = 0) and columns (a = 1).
    for (int a = 0; a < 2; ++a) {
        const int lines = a == 0 ? board.m_nRows : board.m_nCols;
        const int length = a == 0 ? board.m_nCols : board.m_nRows;
        for (int l = 0; l < lines; ++l) {
            int run = 0, narrow = 0;
            for (int i = 0; i <= length; ++i) {
                const int x = a == 0 ? i : l, y = a == 0 ? l : i;
                if (i < length && reach[CellOf(x, y)] && board.m_floor[x][y] == CELL_TARGET &&
                    HeldInLine(board, x, y, a)) {
                    ++run;
                    narrow += NarrowAcross(board, x, y, a);
                    continue;
                }
                if (narrow >= STORE_CORRIDOR_CELLS)
                    f.nLongestStore = std::max(f.nLongestStore, run);
                run = narrow = 0;
            }
        }
    }
    return f;
}

} // namespace ld
