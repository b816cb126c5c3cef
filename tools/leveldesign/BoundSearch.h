#pragma once
// The workshop's best-first search over pushes, for the large maps the
// breadth-first DeepSearch cannot finish: positions are taken in order of
// pushes so far plus a lower bound on the pushes still to come
// (PushLowerBound.h), positions with a box frozen off a target are dropped
// (FrozenOffTarget, WorkMeasure.h), and the first solved position taken from the queue has the
// fewest pushes. With the bound consistent, a position is expanded once, and
// every position whose pushes so far plus bound fall below the fewest is
// expanded before the answer: so a solved answer is a proof that no shorter
// solution exists. Boxes keep off every marked cell, as in DeepSearch.

#include "DeepSearch.h"

namespace ld {

constexpr int NO_LIMIT = 1 << 30;

struct CBoundResult : CDeepResult {
    int nStartBound = 0;       // the lower bound of the start position
    int nLastBound = 0;        // pushes so far plus bound of the last position taken
    bool bNoneShorter = false; // every position below nShorterThan was taken: no solution is that short
};

// board: loaded with LoadCodes. Stops after nCap positions committed. With
// nShorterThan, the pushes of a known solution, it only looks for a shorter
// one: a position whose pushes so far plus bound reach that count can lead to
// no shorter solution, so the search ends when only such positions are left
// (bNoneShorter), which proves the known solution fewest without searching
// the positions as long as it.
CBoundResult BoundSearch(const CBoard& board, long nCap, int nShorterThan = NO_LIMIT);

} // namespace ld
