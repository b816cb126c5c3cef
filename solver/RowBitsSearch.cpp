// The row-bits variant's push search: the loop of the batched search, with
// the answer for the pushes that need no piece of the region looked at
// again worked out on the spot.
#include "solver/RingJoins.h"
#include "solver/RowBitsBatch.h"
#include "solver/SearchCommit.h"
#include "solver/SolverSearch.h"

#include <algorithm>
#include <cstring>

inline int CSolverSearch::RowBitsLastAfterPush(int x, int y, int d, int nBox, int nTo)
{
    const int dx = DIRECTIONS[d].dx, dy = DIRECTIONS[d].dy;
    const int xTo = x + dx, yTo = y + dy;
    if (!m_bRegionOnePiece)
        return RowBitsLastByFlood(x, y, xTo, yTo, x - dx, y - dy);
    // What the region keeps of itself for the keeper on F, the cell the box
    // leaves: the whole region when the box goes elsewhere.
    int nLast;
    if (!m_regionBits.Has(xTo, yTo)) {
        nLast = std::max(nBox, m_nRegionLastBits);
    } else {
        const int nRest =
            nTo == m_nRegionLastBits ? LastIndexWithout(m_regionBits, m_nRegionLastBits, xTo, yTo) : m_nRegionLastBits;
        // Whatever piece F keeps, no cell of it beyond F comes after nRest.
        if (nRest <= nBox)
            nLast = nBox;
        else if (RingStaysJoined(m_freeBits.r, xTo, yTo, d ^ 2))
            nLast = nRest;
        else
            nLast = std::max(nBox, LastIndexOfRegionShare(x, y, xTo, yTo, x - dx, y - dy, nRest));
    }
    // Then the pockets beside F (T, where the box goes, left aside), unless
    // no cell outside the region comes after what F has already.
    if (m_nOutsideLast <= nLast)
        return nLast;
    const uint32_t* out = m_outsideBits.r;
    const uint32_t row = out[y] >> (x - 1);
    const unsigned beside =
        (((row >> 2) & 1u) | (((out[y - 1] >> x) & 1u) << 1) | ((row & 1u) << 2) | (((out[y + 1] >> x) & 1u) << 3)) &
        ~(1u << d);
    if (beside == 0)
        return nLast;
    return RowBitsLastWithPockets(x, y, xTo, yTo, x - dx, y - dy, nLast, beside);
}

int CSolverSearch::CollectByRows(const uint8_t* pParent, const CSolverCommand& command, uint32_t nStops, int* boxes,
                                 int* tos, int* lasts, bool& bStopped)
{
    ExpandRowBits(pParent);
    // A step in each direction, in interior indexes.
    const int steps[4] = {1, -m_nInnerCols, -1, m_nInnerCols};
    int nCandidates = 0;
    for (int k = 0; k < m_nBoxes; ++k) {
        const int nBox = pParent[k];
        const int x = m_map.colOfIndex[nBox], y = m_map.rowOfIndex[nBox];
        for (unsigned pushes = RowBitsPushes(x, y); pushes != 0; pushes &= pushes - 1) {
            if (command.StoppedSince(nStops)) {
                bStopped = true;
                return nCandidates;
            }
            const int d = __builtin_ctz(pushes);
            const int nTo = nBox + steps[d];
            boxes[nCandidates] = k;
            tos[nCandidates] = nTo;
            lasts[nCandidates] = RowBitsLastAfterPush(x, y, d, nBox, nTo);
            ++nCandidates;
        }
    }
    return nCandidates;
}

bool CSolverSearch::CollectRowBitsBatch(const CSolverCommand& command, uint32_t nStops, CRowBitsBatch& batch)
{
    // Per candidate: the pushed box's place in the key, its new index, the
    // new region's last cell.
    int boxes[4 * 252], tos[4 * 252], lasts[4 * 252];
    const uint8_t* pParent = State(batch.nParent);

    // Every push from this state, in the order the plain variant tries
    // them, the command looked at before each; a stop seen on the way
    // ends the search once the candidates before it have been dealt
    // with, as they would have been one by one.
    bool bStopped = false;
    int nCandidates =
        m_pCollectOneWord ? (this->*m_pCollectOneWord)(pParent, command, nStops, boxes, tos, lasts, bStopped) : -1;
    if (nCandidates < 0)
        nCandidates = ExpandState(pParent, command, nStops, boxes, tos, lasts, bStopped);
    WriteRowBitsKeys(pParent, nCandidates, boxes, tos, lasts, batch, true);
    return !bStopped;
}

ESearchEnd CSolverSearch::SearchRowBits(const CSolverCommand& command, uint32_t nStops, bool bMayHandOver)
{
    // Three expanded states in flight, oldest first, in a ring: the newest
    // has just asked for its candidates' index cells, the one before it asks
    // for the states those cells name, and the oldest is looked up and
    // committed, so that the memory the look-ups need is fetched while
    // other states are expanded. States are committed in the order they were
    // expanded, and a state is expanded only once it is committed.
    CRowBitsBatch ring[BATCHES];
    for (int b = 0; b < BATCHES; ++b)
        ring[b].pKeys = m_pBatch.get() + b * BatchBytes();
    const bool bIndex = m_bHashIndex;
    int nOldest = 0, nQueued = 0;
    uint32_t nNextParent = m_nCursor;
    bool bStopped = false;
    // Helpers take over once the search is long enough to pay for them:
    // then no more states are expanded here, and those in flight are
    // committed first.
    const bool bHelpers = bMayHandOver && m_variant.nHelpers > 0 && m_pCollectOneWord && bIndex;
    bool bHandOver = false;
    for (;;) {
        bHandOver = bHandOver || (bHelpers && m_nNext >= HELPERS_FROM);
        if (!bStopped && !bHandOver && nNextParent < m_nNext) {
            if (command.StoppedSince(nStops)) {
                bStopped = true;
            } else {
                CRowBitsBatch& batch = ring[(nOldest + nQueued) % BATCHES];
                batch.nParent = nNextParent;
                bStopped = !CollectRowBitsBatch(command, nStops, batch);
                ++nQueued;
                if (!bStopped)
                    ++nNextParent;
                if (bIndex && nQueued >= 2) {
                    const CRowBitsBatch& before = ring[(nOldest + nQueued - 2) % BATCHES];
                    for (int i = 0; i < before.nCandidates; ++i)
                        m_index.FetchState(before.hashes[i]);
                }
            }
        }
        if (nQueued == 0)
            break;
        if (nQueued == BATCHES || bStopped || bHandOver || nNextParent >= m_nNext) {
            const CRowBitsBatch& batch = ring[nOldest];
            m_nCursor = batch.nParent;
            ESearchEnd end;
            if (CommitCandidates(batch.pKeys, batch.nParent, batch.nCandidates, batch.hashes, batch.goals, end))
                return end;
            nOldest = (nOldest + 1) % BATCHES;
            --nQueued;
        }
    }
    m_nCursor = nNextParent;
    if (bHandOver && !bStopped && m_nCursor < m_nNext)
        return SearchWithHelpers(command, nStops);
    return bStopped ? ESearchEnd::STOPPED : ESearchEnd::NO_SOLUTION;
}
