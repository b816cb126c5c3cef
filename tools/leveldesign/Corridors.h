#pragma once
// How much of a map is one-wide corridor, and the longest row of targets that
// sits in a straight one-wide corridor (a store that can only be filled from
// its far end, one box after the other).
//
// A corridor cell is a floor cell the keeper can reach whose two neighbours
// across one axis are both closed (wall or outside): walls left and right, or
// walls above and below. Dead ends (three walls) count as corridor; a cell
// with walls on two adjacent sides only (a corner of a room) does not.

#include "board/CBoard.h"

namespace ld {

struct CCorridorFigures {
    int nReachable = 0; // floor cells the keeper can reach
    int nCorridor = 0;  // of those, corridor cells
    // Corridor cells as a share of the reachable floor, 0..1.
    double Share() const { return nReachable ? double(nCorridor) / nReachable : 0.0; }
    // The longest straight store: see MeasureCorridors.
    int nLongestStore = 0;
};

// A straight store is a run of targets side by side along a row or a column,
// each closed on at least one side across the line (a box on it can only
// move along the line), at least three of them closed on both sides (a
// stretch of one-wide corridor). Boxes go into such a store one after the
// other from one end: its length is hauling, not thinking.
constexpr int STORE_CORRIDOR_CELLS = 3;

CCorridorFigures MeasureCorridors(const CBoard& board);

} // namespace ld
