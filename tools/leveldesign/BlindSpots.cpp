#include "BlindSpots.h"

#include "MapGeometry.h"

namespace ld {

namespace {

// A lone box on a cell and the side of it the keeper's region touches.
struct CPullState {
    int x, y, side;
};

// The sides of the box at (bx, by) the keeper can reach from the cell on
// side `side`, walking around the box.
void SidesInRegion(const CBoard& board, int bx, int by, int side, bool sides[4])
{
    std::vector<bool> seen(MAP_CELLS, false);
    seen[CellOf(bx, by)] = true; // the box
    const int sx = bx + DIRECTIONS[side].dx, sy = by + DIRECTIONS[side].dy;
    FloodOpen(board, sx, sy, seen);
    for (int d = 0; d < 4; ++d) {
        const int nx = bx + DIRECTIONS[d].dx, ny = by + DIRECTIONS[d].dy;
        sides[d] = IsOpen(board, nx, ny) && seen[CellOf(nx, ny)];
    }
}

} // namespace

std::vector<bool> LiveCellsForLoneBox(const CBoard& board)
{
    std::vector<bool> live(MAP_CELLS, false);
    std::vector<bool> visited(MAP_CELLS * 4, false); // (cell, side) states taken
    std::vector<CPullState> queue;
    auto take = [&](int x, int y, int side) {
        const size_t k = static_cast<size_t>(CellOf(x, y)) * 4 + side;
        if (!visited[k]) {
            visited[k] = true;
            queue.push_back({x, y, side});
        }
    };
    for (int y = 0; y < board.m_nRows; ++y)
        for (int x = 0; x < board.m_nCols; ++x)
            if (board.m_floor[x][y] == CELL_TARGET)
                for (int d = 0; d < 4; ++d)
                    if (IsOpen(board, x + DIRECTIONS[d].dx, y + DIRECTIONS[d].dy))
                        take(x, y, d);
    for (size_t i = 0; i < queue.size(); ++i) {
        const CPullState s = queue[i];
        live[CellOf(s.x, s.y)] = true;
        bool sides[4];
        SidesInRegion(board, s.x, s.y, s.side, sides);
        for (int d = 0; d < 4; ++d) {
            if (!sides[d])
                continue;
            visited[static_cast<size_t>(CellOf(s.x, s.y)) * 4 + d] = true;
            // The keeper on side d steps back one more cell, pulling the box after it.
            const int kx = s.x + 2 * DIRECTIONS[d].dx, ky = s.y + 2 * DIRECTIONS[d].dy;
            if (IsOpen(board, kx, ky))
                take(s.x + DIRECTIONS[d].dx, s.y + DIRECTIONS[d].dy, d);
        }
    }
    return live;
}

std::vector<int> FindBlindSpots(const CBoard& board)
{
    const std::vector<bool> reach = ReachableFloor(board);
    const std::vector<bool> live = LiveCellsForLoneBox(board);
    std::vector<int> blind;
    for (int y = 0; y < board.m_nRows; ++y)
        for (int x = 0; x < board.m_nCols; ++x) {
            const int c = CellOf(x, y);
            if (reach[c] && !live[c] && board.m_floor[x][y] != CELL_DEAD)
                blind.push_back(c);
        }
    return blind;
}

} // namespace ld
