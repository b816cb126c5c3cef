#pragma once
// What the workshop's searches read of a loaded board, as flat tables by cell
// (CellOf order): where a keeper may stand, where a box may go (open and not
// marked dead: the loaded marks, stored and set by the pass, are the very
// cells the game's guard and solver keep boxes off), and the targets. Built
// from a board loaded with LoadCodes, so the searches stand on the game's own
// loading and marking.

#include "MapGeometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace ld {

// The step from a cell to its neighbour in direction d, in CellOf order.
inline int StepOf(int d)
{
    return DIRECTIONS[d].dx + DIRECTIONS[d].dy * GRID_COLS;
}

struct CSearchTerrain {
    int nCols = 0, nRows = 0;
    std::array<bool, MAP_CELLS> open{};     // a keeper may stand here
    std::array<bool, MAP_CELLS> boxMayGo{}; // open and not marked dead
    std::array<bool, MAP_CELLS> target{};
    std::vector<int> boxes; // the board's boxes, ascending
    int keeper = -1;

    explicit CSearchTerrain(const CBoard& board)
        : nCols(board.m_nCols), nRows(board.m_nRows), keeper(CellOf(board.m_nKeeperX, board.m_nKeeperY))
    {
        for (int y = 0; y < nRows; ++y)
            for (int x = 0; x < nCols; ++x) {
                const int c = CellOf(x, y);
                // The map's edge is never open: every reachable cell then has
                // four neighbours inside the map, as the catalogue promises.
                const bool edge = x == 0 || y == 0 || x == nCols - 1 || y == nRows - 1;
                open[c] = !edge && IsOpen(board, x, y);
                boxMayGo[c] = open[c] && board.m_floor[x][y] != CELL_DEAD;
                target[c] = board.m_floor[x][y] == CELL_TARGET;
                if (board.m_objects[x][y] == CELL_BOX)
                    boxes.push_back(c);
            }
    }

    // One byte per cell of the interior, for search keys.
    uint8_t KeyOf(int c) const { return static_cast<uint8_t>((c % GRID_COLS - 1) + (nCols - 2) * (c / GRID_COLS - 1)); }
    int CellOfKey(uint8_t k) const { return CellOf(k % (nCols - 2) + 1, k / (nCols - 2) + 1); }
};

// One push: the box's cell before it and the direction (index into DIRECTIONS).
struct CBoxPush {
    int nBox;
    int nDir;
};

} // namespace ld
