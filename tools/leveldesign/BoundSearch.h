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

struct CBoundResult : CDeepResult {
    int nStartBound = 0; // the lower bound of the start position
    int nLastBound = 0;  // pushes so far plus bound of the last position taken
};

// board: loaded with LoadCodes. Stops after nCap positions committed.
CBoundResult BoundSearch(const CBoard& board, long nCap);

} // namespace ld
