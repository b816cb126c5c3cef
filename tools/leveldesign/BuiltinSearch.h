#pragma once
// The game's own breadth-first search, run on a map the way the game runs it
// after a load (dead squares marked, pool of 262144 states).

#include "board/CBoard.h"

#include <cstdint>

namespace ld {

struct CBuiltinResult {
    int32_t nStatus = SOLVER_STOPPED; // SOLVER_FINISHED, SOLVER_NO_SOLUTION or SOLVER_GAVE_UP
    uint32_t nStates = 0;             // committed states, the first included
    int nPushes = -1;                 // pushes of the solution found; -1 without one
    bool Solves() const { return nStatus == SOLVER_FINISHED; }
};

// board: loaded with LoadCodes (marks in place).
CBuiltinResult RunBuiltinSearch(const CBoard& board, uint32_t nMaxStates = SOLVER_MAX_STATES);

} // namespace ld
