#pragma once
// The workshop's breadth-first search over pushes, for maps beyond the game's
// pool: it may commit many millions of positions, and so tells whether a
// shipped solution takes the fewest pushes. It keeps boxes off every marked
// cell of the loaded board, as the game's guard and solver do. The game's own
// state count is the built-in search's (BuiltinSearch.h), never this one's.

#include "SearchTerrain.h"

#include <string>
#include <vector>

namespace ld {

struct CDeepResult {
    bool bSolved = false;         // a goal was found within the cap
    bool bExhausted = false;      // every position was expanded: no solution exists
    long nPositions = 0;          // positions committed when the search ended
    std::vector<CBoxPush> pushes; // the fewest pushes, when solved
};

// board: loaded with LoadCodes. Stops after nCap positions.
CDeepResult DeepSearch(const CBoard& board, long nCap);

} // namespace ld
