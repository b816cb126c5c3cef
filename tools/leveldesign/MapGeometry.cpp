/*
 * Answers which cells are open and which of them a flood from a given cell reaches, looking only
 * at walls and the outside.
 */
#include "MapGeometry.h"

namespace ld {

bool IsOpen(const CBoard& board, int x, int y)
{
    if (x < 0 || y < 0 || x >= board.m_nCols || y >= board.m_nRows)
        return false;
    const char c = board.m_floor[x][y];
    return c != CELL_WALL && c != CELL_OUTSIDE;
}

void FloodOpen(const CBoard& board, int x, int y, std::vector<bool>& seen)
{
    // The list grows while it is read. Cells are marked when queued, not when visited, so none
    // enters twice.
    std::vector<int> queue{CellOf(x, y)};
    seen[queue[0]] = true;
    for (size_t i = 0; i < queue.size(); ++i) {
        const int cx = queue[i] % GRID_COLS, cy = queue[i] / GRID_COLS;
        for (const CDirection& d : DIRECTIONS) {
            const int nx = cx + d.dx, ny = cy + d.dy;
            if (IsOpen(board, nx, ny) && !seen[CellOf(nx, ny)]) {
                seen[CellOf(nx, ny)] = true;
                queue.push_back(CellOf(nx, ny));
            }
        }
    }
}

std::vector<bool> ReachableFloor(const CBoard& board)
{
    std::vector<bool> seen(MAP_CELLS, false);
    const int kx = board.m_nKeeperX, ky = board.m_nKeeperY;
    // A keeper position that is not open gives an empty result.
    if (IsOpen(board, kx, ky))
        FloodOpen(board, kx, ky, seen);
    return seen;
}

} // namespace ld
