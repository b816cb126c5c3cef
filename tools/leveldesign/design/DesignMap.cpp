/*
 * Puts a designed map into the game's code layout, loads it on a board and reads the result back
 * as flat tables. Two cell orders meet here: codes advance by GRID_COLS per row, the tables by the
 * map's own width. FloorComponent needs no board and works on the rows alone.
 */
#include "DesignMap.h"

#include "board/CBoard.h"

#include <algorithm>

namespace design {

const int kDx[4] = {1, 0, -1, 0};
const int kDy[4] = {0, -1, 0, 1};

std::string DesignMap::Codes() const
{
    // Cells outside the map keep CELL_BEYOND. The map must fit the grid, since a row wider than
    // GRID_COLS would run into the next one.
    std::string codes(MAP_CELLS, CELL_BEYOND);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            codes[y * GRID_COLS + x] = rows[y][x];
    return codes;
}

namespace {

void ReadLayers(const CBoard& board, Terrain& t, bool withObjects)
{
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
            const int c = y * t.w + x;
            const char f = board.m_floor[x][y];
            t.wall[c] = f == CELL_WALL || f == CELL_OUTSIDE;
            t.target[c] = f == CELL_TARGET;
            t.dead[c] = f == CELL_DEAD;
            if (!withObjects)
                continue;
            if (board.m_objects[x][y] == CELL_BOX)
                t.boxes.push_back(c);
            if (board.m_objects[x][y] == CELL_KEEPER)
                t.keeper = c;
        }
}

} // namespace

Terrain GameTerrain(const DesignMap& m)
{
    Terrain t;
    t.w = m.w;
    t.h = m.h;
    const size_t n = static_cast<size_t>(m.w * m.h);
    t.wall.assign(n, 0);
    t.target.assign(n, 0);
    t.dead.assign(n, 0);
    t.passOnly.assign(n, 0);
    CBoard board;
    const std::string codes = m.Codes();
    board.FillLayers(codes.c_str());
    board.MarkDeadSquares();
    // Must be read before the second fill below, which reuses the same board.
    ReadLayers(board, t, true);
    // The pass alone, on the map with its stored marks cleared.
    std::string cleared = codes;
    std::replace(cleared.begin(), cleared.end(), CELL_DEAD, CELL_FLOOR);
    board.FillLayers(cleared.c_str());
    board.MarkDeadSquares();
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x)
            t.passOnly[y * t.w + x] = board.m_floor[x][y] == CELL_DEAD;
    return t;
}

std::vector<int> FloorComponent(const DesignMap& m, int from)
{
    std::vector<char> seen(m.w * m.h, 0);
    // The list is both the queue and the result. The start cell goes in without a wall test.
    std::vector<int> cells{from};
    seen[from] = 1;
    for (size_t i = 0; i < cells.size(); ++i)
        for (int d = 0; d < 4; ++d) {
            const int n = m.Step(cells[i], d);
            // The range test stops steps above and below the map only; a step off a row's end
            // lands on the neighbouring row, so the side columns need to be wall.
            if (n < 0 || n >= m.w * m.h || seen[n] || m.IsWall(n))
                continue;
            seen[n] = 1;
            cells.push_back(n);
        }
    return cells;
}

} // namespace design
