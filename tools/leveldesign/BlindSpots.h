#pragma once
// Blind spots of the Prompt guard: floor cells the keeper can reach from
// which a lone box can never be pushed onto any target, yet which carry no
// mark after loading (neither a stored "*" nor one the dead-square pass
// sets). A push onto such a cell loses the map and the guard lets it through.
//
// Which cells a lone box can leave for a target is found backwards: from
// every target, with the keeper on any side of it, the keeper pulls the box
// one cell towards itself and steps back, as long as the cell behind the
// keeper is open. Every cell the box is pulled onto this way is a cell from
// which pushes bring it to that target. Only walls count; the other boxes of
// the map are left out, so a cell is blind only when the walls alone doom it.

#include "board/CBoard.h"

#include <vector>

namespace ld {

// Whether a lone box on each cell (CellOf order) can reach a target.
std::vector<bool> LiveCellsForLoneBox(const CBoard& board);

// The blind spots of a board loaded with LoadCodes (its marks in place), in
// CellOf order.
std::vector<int> FindBlindSpots(const CBoard& board);

} // namespace ld
