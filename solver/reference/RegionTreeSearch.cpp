// The region-tree variant's batched push search; the row-bits variant's, in
// solver/RowBitsSearch.cpp, works the same way. Both commit the same states
// in the same order as the plain variant and differ from it in how they get
// there: each expanded state is decoded once, tentative pushes leave that
// decoding alone, and all candidates of a state are built before the first
// of them is looked up, so that the index is fetched from memory for all of
// them at once. A candidate the index knows costs no more than its key: it is
// written to the pool only when it is new.
#include "solver/SearchCommit.h"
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

void CReferenceSearch::WriteChildByTree(const uint8_t* pParent, int nBox, int nTo, int nLast, uint8_t* pCandidate)
{
    // The parent's boxes with the pushed one moved to its new index, still
    // ascending: the same bytes a scan of the grid for '#' would give.
    std::memcpy(pCandidate, pParent, m_nBoxes);
    const uint8_t nToIndex = static_cast<uint8_t>(m_map.indexOfCell[nTo]);
    int j = nBox;
    while (j > 0 && pCandidate[j - 1] > nToIndex) {
        pCandidate[j] = pCandidate[j - 1];
        --j;
    }
    while (j + 1 < m_nBoxes && pCandidate[j + 1] < nToIndex) {
        pCandidate[j] = pCandidate[j + 1];
        ++j;
    }
    pCandidate[j] = nToIndex;
    // A pushed state takes its region's last cell in scan order.
    pCandidate[m_nBoxes] = static_cast<uint8_t>(nLast);
}

ESearchEnd CReferenceSearch::SearchRegionTree(const CSolverCommand& command, uint32_t nStops)
{
    const bool bIndex = m_bHashIndex;
    uint64_t hashes[4 * 252];
    bool goals[4 * 252];
    const char* f = m_treeGrid;

    for (; m_nCursor < m_nNext; ++m_nCursor) {
        if (command.StoppedSince(nStops))
            break;
        const uint8_t* pParent = State(m_nCursor);
        ExpandByTree(pParent);
        int nOnTargets = 0;
        for (int k = 0; k < m_nBoxes; ++k)
            nOnTargets += m_map.bTarget[pParent[k]];

        // Every push from this state, in the order the plain variant tries
        // them. A stop seen on the way ends the search once the candidates
        // before it have been dealt with, as they would have been one by one.
        int nCandidates = 0;
        bool bStopped = false;
        for (int k = 0; k < m_nBoxes && !bStopped; ++k) {
            const int nBoxCell = m_map.cellOfIndex[pParent[k]];
            for (unsigned pushes = 15u; pushes != 0; pushes &= pushes - 1) {
                if (command.StoppedSince(nStops)) {
                    bStopped = true;
                    break;
                }
                const CDirection& d = DIRECTIONS[__builtin_ctz(pushes)];
                const int step = d.dx * GRID_ROWS + d.dy;
                const int nTo = nBoxCell + step;
                const int nKeeper = nBoxCell - step;
                if (!m_map.bBoxMayGo[nTo] || f[nTo] == CELL_BOX || f[nKeeper] != GRID_REGION)
                    continue;
                const int nLast = LastIndexAfterPush(nBoxCell, nTo, nKeeper);
                uint8_t* pCandidate = m_pBatch.get() + nCandidates * m_nStateSize;
                WriteChildByTree(pParent, k, nTo, nLast, pCandidate);
                goals[nCandidates] =
                    nOnTargets - m_map.bTarget[pParent[k]] + m_map.bTarget[m_map.indexOfCell[nTo]] == m_nBoxes;
                if (bIndex) {
                    hashes[nCandidates] = m_index.HashOf(pCandidate);
                    m_index.FetchSlot(hashes[nCandidates]);
                }
                ++nCandidates;
            }
        }
        for (int i = 0; i < nCandidates && bIndex; ++i)
            m_index.FetchState(hashes[i]);
        ESearchEnd end;
        if (CommitCandidates(m_pBatch.get(), m_nCursor, nCandidates, hashes, goals, end))
            return end;
        if (bStopped)
            return ESearchEnd::STOPPED;
    }
    return m_nCursor == m_nNext ? ESearchEnd::NO_SOLUTION : ESearchEnd::STOPPED;
}
