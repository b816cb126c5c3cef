// Turning the chain of states behind a goal into the pushes that lead to it.
#include "solver/SolverSearch.h"

#include <cstring>

CPushList CSolverSearch::ExtractSolution()
{
    CPushList list;
    if (!m_pPool || m_nNext < 2)
        return list;

    // Turn the path round: from the first state the links now lead forward,
    // along the solution, to the goal, whose link is null. Every link points
    // to an earlier slot, so the walk back always ends at the first state.
    int64_t nState = m_nNext - 1;
    int64_t nAfter = -1;
    while (nState > 0) {
        uint8_t* pState = m_pPool + static_cast<size_t>(nState) * m_nStateSize;
        const int64_t nParent = LinkOf(pState);
        SetLink(pState, nAfter);
        nAfter = nState;
        if (nParent < 0 || nParent >= nState)
            return list; // cannot happen: states only link to earlier ones
        nState = nParent;
    }
    SetLink(m_pPool, nAfter);

    // Each push shows as the difference of two consecutive decoded grids: the
    // keeper now stands where a box stood, and a box stands where none did.
    char before[GRID_COLS][GRID_ROWS];
    m_nCursor = 0;
    RebuildSolverGrid(State(0));
    std::memcpy(before, m_grid, sizeof before);
    for (int64_t nNext = LinkOf(State(0)); nNext > static_cast<int64_t>(m_nCursor); nNext = LinkOf(State(m_nCursor))) {
        m_nCursor = static_cast<uint32_t>(nNext);
        RebuildSolverGrid(State(m_nCursor));
        auto pEntry = std::make_unique<CPushEntry>();
        for (int i = 0; i < m_map.nInterior; ++i) {
            const int x = ColOf(i), y = RowOf(i);
            if (m_grid[x][y] == GRID_REGION && before[x][y] == CELL_BOX) {
                pEntry->x1 = static_cast<int8_t>(x);
                pEntry->y1 = static_cast<int8_t>(y);
            }
        }
        for (int i = 0; i < m_map.nInterior; ++i) {
            const int x = ColOf(i), y = RowOf(i);
            if (m_grid[x][y] == CELL_BOX && before[x][y] != CELL_BOX) {
                pEntry->x0 = static_cast<int8_t>(2 * pEntry->x1 - x);
                pEntry->y0 = static_cast<int8_t>(2 * pEntry->y1 - y);
            }
        }
        list.push_back(std::move(pEntry));
        std::memcpy(before, m_grid, sizeof before);
    }
    return list;
}
