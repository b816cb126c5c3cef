// The plain reference form: push by push on the work grid, as the rules read.
#include "solver/reference/ReferenceSearch.h"

#include <algorithm>
#include <cstring>

CReferenceSearch::CReferenceSearch(const CSolverInput& input, CReferenceForm form, uint32_t nMaxStates)
    : CSolverSearch(input, CSolverVariant::OneCore(), nMaxStates), m_form(form)
{
    m_bHashIndex = form.bHashIndex;
    std::fill(std::begin(m_treeGridEmpty), std::end(m_treeGridEmpty), GRID_WALL);
    for (int i = 0; i < m_map.nInterior; ++i)
        if (m_map.bOpen[m_map.cellOfIndex[i]])
            m_treeGridEmpty[m_map.cellOfIndex[i]] = 0;
}

std::string CReferenceForm::Name() const
{
    const char* region = eRegion == ERegionForm::SWEEPS ? "sweeps" : eRegion == ERegionForm::TREE ? "tree" : "row-bits";
    return std::string(bHashIndex ? "index" : "scan") + "+" + region;
}

ESearchEnd CReferenceSearch::SearchForm(const CSolverCommand& command, uint32_t nStops)
{
    switch (m_form.eRegion) {
    case ERegionForm::ROW_BITS: return CSolverSearch::SearchForm(command, nStops);
    case ERegionForm::TREE: return SearchRowBits(command, nStops, false);
    case ERegionForm::SWEEPS: break;
    }
    return SearchPlain(command, nStops);
}

void CReferenceSearch::FloodKeeperRegion()
{
    if (m_form.eRegion == ERegionForm::SWEEPS)
        SweepFlood(GRID_REGION);
    else
        FloodFromMarks(GRID_REGION);
}

void CReferenceSearch::SweepFlood(char mark)
{
    if (m_map.nCols < 3 || m_map.nRows < 3)
        return;
    char(*g)[GRID_ROWS] = m_grid;
    // Open: not a wall, and free (or, for the '%' mark, in the old region).
    auto spread = [&](int x, int y) {
        const char v = g[x][y];
        if (m_map.floor[x][y] == CELL_WALL || !(v == 0 || (mark == GRID_PUSHED && v == GRID_REGION)))
            return false;
        if (g[x + 1][y] != mark && g[x - 1][y] != mark && g[x][y + 1] != mark && g[x][y - 1] != mark)
            return false;
        g[x][y] = mark;
        return true;
    };
    // A forward sweep carries a mark any distance right and down, the backward
    // one (columns outside, rows inside) left and up; they alternate until one
    // of them marks nothing.
    for (;;) {
        bool bChanged = false;
        for (int y = 1; y <= m_map.nRows - 2; ++y)
            for (int x = 1; x <= m_map.nCols - 2; ++x)
                bChanged |= spread(x, y);
        if (!bChanged)
            return;
        bChanged = false;
        for (int x = m_map.nCols - 2; x >= 1; --x)
            for (int y = m_map.nRows - 2; y >= 1; --y)
                bChanged |= spread(x, y);
        if (!bChanged)
            return;
    }
}

void CReferenceSearch::WriteChildState()
{
    if (m_form.eRegion != ERegionForm::SWEEPS)
        FloodFromMarks(GRID_PUSHED);
    else
        SweepFlood(GRID_PUSHED);

    uint8_t* pCandidate = m_pPool + static_cast<size_t>(m_nNext) * m_nStateSize;
    const char* g = GridCells();
    uint8_t nRegion = 1;
    int k = 0;
    for (int i = 0; i < m_map.nInterior; ++i) {
        const char v = g[m_map.cellOfIndex[i]];
        if (v == CELL_BOX && k < m_nBoxes)
            pCandidate[k++] = static_cast<uint8_t>(i);
        else if (v == GRID_PUSHED)
            nRegion = static_cast<uint8_t>(i);
    }
    pCandidate[m_nBoxes] = nRegion;
    SetLink(pCandidate, m_nCursor);
}

ESearchEnd CReferenceSearch::SearchPlain(const CSolverCommand& command, uint32_t nStops)
{
    // Push by push on the work grid: mark the push, flood, write the
    // candidate, and rebuild the grid before the next direction is tried.
    char* g = GridCells();
    for (; m_nCursor < m_nNext; ++m_nCursor) {
        if (command.StoppedSince(nStops))
            break;
        const uint8_t* pParent = State(m_nCursor);
        RebuildSolverGrid(pParent);
        bool bDirty = false;
        for (int k = 0; k < m_nBoxes; ++k) {
            const int nBoxCell = m_map.cellOfIndex[pParent[k]];
            for (const CDirection& d : DIRECTIONS) {
                if (command.StoppedSince(nStops))
                    return ESearchEnd::STOPPED;
                if (bDirty) {
                    RebuildSolverGrid(pParent);
                    bDirty = false;
                }
                const int step = d.dx * GRID_ROWS + d.dy;
                const int nTo = nBoxCell + step;
                const int nKeeper = nBoxCell - step;
                // No box onto a wall, a dead square or another box, nor off
                // the interior; the keeper must reach the cell behind it.
                if (!m_map.bBoxMayGo[nTo] || g[nTo] == CELL_BOX)
                    continue;
                if (g[nKeeper] != GRID_REGION || m_map.indexOfCell[nKeeper] < 0)
                    continue;

                g[nTo] = CELL_BOX;
                g[nBoxCell] = GRID_PUSHED;
                g[nKeeper] = GRID_PUSHED;
                bDirty = true;
                WriteChildState();

                if (m_bHashIndex ? m_index.FindOrAdd(m_nNext) : IsKnownByScan())
                    continue;
                const bool bGoal = IsGoal(State(m_nNext));
                ++m_nNext;
                // A full pool ends the search even when its last state is a goal.
                if (m_nNext == m_nMaxStates)
                    return ESearchEnd::POOL_FULL;
                if (bGoal)
                    return ESearchEnd::SOLVED;
            }
        }
    }
    return m_nCursor == m_nNext ? ESearchEnd::NO_SOLUTION : ESearchEnd::STOPPED;
}
