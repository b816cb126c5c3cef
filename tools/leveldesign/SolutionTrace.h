#pragma once
// A shipped solution followed box by box: the moves go through the game's own
// Step (with the guard off, so that the maps whose stored marks block every
// solution can be followed too), and each box keeps its identity from its
// start cell, so that the figures can tell which boxes the solution moves.

#include "board/CBoard.h"

#include <string>

namespace ld {

enum class EReplay {
    COMPLETES, // with the guard on, every move as written and the last completes the map
    GUARD_OFF, // completes only with the guard off: the guard refuses a push on the way
    FAILS,     // does not complete the map even with the guard off
};

const char* ReplayName(EReplay e); // "ok", "guard-off", "FAIL"

struct CSolutionTrace {
    EReplay replay = EReplay::FAILS;
    int nPushes = 0;       // pushes of the moves as made with the guard off
    int nNeverPushed = 0;  // boxes the solution never pushes
    int nIdleOnTarget = 0; // of those, boxes that start on a target
    int nBoxChanges = 0;   // pushes that move another box than the push before
};

// codes: 320 catalogue codes; moves in the move notation.
CSolutionTrace TraceSolution(CBoard& board, const char* pCodes, const std::string& moves);

} // namespace ld
