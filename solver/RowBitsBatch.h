#pragma once
// One expanded state's candidates as the row-bits searches hand them from
// expansion to commitment.

#include "solver/SolverSearch.h"

struct CSolverSearch::CRowBitsBatch {
    uint32_t nParent = 0;
    int nCandidates = 0;
    uint8_t* pKeys = nullptr; // the candidates' keys, a state's size apart
    uint64_t hashes[4 * 252];
    bool goals[4 * 252];
};
