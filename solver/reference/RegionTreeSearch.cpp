// The region-tree form's expansion of a state, in the game's batched loop
// (solver/RowBitsSearch.cpp): the state is decoded once, its region flooded
// once as a tree, and every push's new region read off the tree, tentative
// pushes leaving the decoding alone.
#include "solver/reference/ReferenceSearch.h"

#include <cstring>

void CReferenceSearch::ExpandByTree(const uint8_t* pState)
{
    std::memcpy(m_treeGrid, m_treeGridEmpty, sizeof m_treeGrid);
    for (int k = 0; k < m_nBoxes; ++k)
        m_treeGrid[m_map.cellOfIndex[pState[k]]] = CELL_BOX;
    const uint8_t nRegion = pState[m_nBoxes];
    const int nSeed = nRegion < m_map.nInterior ? m_map.cellOfIndex[nRegion] : -1;
    // The tree needs a region grown from one free cell.
    m_bRegionTree = nSeed >= 0 && m_treeGrid[nSeed] == 0 && m_nEdgeSeeds == 0;
    if (nSeed >= 0)
        m_treeGrid[nSeed] = GRID_REGION;
    if (m_bRegionTree)
        RegionTree(nSeed);
    else
        RegionFlood(nSeed);
}

int CReferenceSearch::ExpandState(const uint8_t* pParent, const CSolverCommand& command, uint32_t nStops, int* boxes,
                                  int* tos, int* lasts, bool& bStopped)
{
    ExpandByTree(pParent);
    const char* f = m_treeGrid;
    int nCandidates = 0;
    for (int k = 0; k < m_nBoxes; ++k) {
        const int nBoxCell = m_map.cellOfIndex[pParent[k]];
        for (const CDirection& d : DIRECTIONS) {
            if (command.StoppedSince(nStops)) {
                bStopped = true;
                return nCandidates;
            }
            const int step = d.dx * GRID_ROWS + d.dy;
            const int nTo = nBoxCell + step;
            const int nKeeper = nBoxCell - step;
            if (!m_map.bBoxMayGo[nTo] || f[nTo] == CELL_BOX || f[nKeeper] != GRID_REGION)
                continue;
            boxes[nCandidates] = k;
            tos[nCandidates] = m_map.indexOfCell[nTo];
            lasts[nCandidates] = LastIndexAfterPush(nBoxCell, nTo, nKeeper);
            ++nCandidates;
        }
    }
    return nCandidates;
}
