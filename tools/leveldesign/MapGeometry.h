#pragma once
// Plain facts about a loaded map's floor that the design figures build on.
// Cells are numbered y * GRID_COLS + x, the catalogue's own order.

#include "board/CBoard.h"

#include <vector>

namespace ld {

inline int CellOf(int x, int y)
{
    return y * GRID_COLS + x;
}

// Whether (x, y) is inside the map and neither wall nor outside: a keeper or
// a box may stand there.
bool IsOpen(const CBoard& board, int x, int y);

// Marks in `seen` every open cell reachable from (x, y) through open cells
// not yet marked; (x, y) itself must be open. A cell marked beforehand (a box)
// stops the flood.
void FloodOpen(const CBoard& board, int x, int y, std::vector<bool>& seen);

// The floor the keeper can ever reach from its start: a flood through every
// open cell, boxes left out (they move). Indexed by CellOf.
std::vector<bool> ReachableFloor(const CBoard& board);

} // namespace ld
