#pragma once
// A lower bound on the pushes that still solve a position, for the workshop's
// best-first search: every box must end on a target of its own, and on its
// own (the other boxes left out, the keeper on the side of it where it is
// now) it needs at least its lone-box pushes to get there. So the cheapest way
// of giving each box a different target bounds every solution from below. A
// position where no such assignment exists has no solution at all.
//
// The keeper's side of a box changes only when that box is pushed (the other
// boxes only narrow where the keeper walks), and a push costs one and brings
// the box's lone-box pushes down by at most one: so the bound never drops by
// more than a push costs (it is consistent), which lets the search close a
// position the first time it expands it. Without the keeper's side, the
// bound could drop by more.

#include "SearchTerrain.h"

#include <cstdint>
#include <vector>

namespace ld {

class CPushLowerBound {
public:
    static constexpr int NO_SOLUTION = -1;

    explicit CPushLowerBound(const CSearchTerrain& t);

    // boxCells: one cell per box (CellOf order), as many as there are targets;
    // keeper: a cell of the keeper's region. The bound in pushes, or
    // NO_SOLUTION when some box cannot be given a target of its own.
    int Bound(const std::vector<int>& boxCells, int keeper) const;

private:
    std::vector<int> m_targets;
    int m_nTargets = 0;
    // m_side[box * MAP_CELLS + cell]: the smallest cell of the keeper's region
    // around a lone box on `box` when the keeper stands on `cell`.
    std::vector<int16_t> m_side;
    // m_pushes[(j * MAP_CELLS + box) * MAP_CELLS + side]: lone-box pushes to
    // target j, UNREACHABLE where there is no way.
    std::vector<int> m_pushes;
};

} // namespace ld
