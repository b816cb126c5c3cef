#pragma once
// One expanded state's candidates as the row-bits searches hand them from
// expansion to commitment, and how they are written: defined here so that
// both searches inline it.

#include "solver/SolverSearch.h"

struct CSolverSearch::CRowBitsBatch {
    uint32_t nParent = 0;
    int nCandidates = 0;
    uint8_t* pKeys = nullptr; // the candidates' keys, a state's size apart
    uint64_t hashes[4 * 252];
    bool goals[4 * 252];
};

inline void CSolverSearch::WriteRowBitsKeys(const uint8_t* pParent, int nCandidates, const int* boxes, const int* tos,
                                            const int* lasts, CRowBitsBatch& batch, bool bFetchSlots) const
{
    // The pushes were found first, and their keys are written afterwards: a
    // byte written to a key could be any of the search's fields to the
    // compiler, which would read them all again.
    const int nBoxes = m_nBoxes;
    const size_t nStateSize = m_nStateSize;
    const size_t nKeySize = KeySize();
    uint8_t* const pKeys = batch.pKeys;
    batch.nCandidates = nCandidates;
    int nOnTargets = 0;
    for (int k = 0; k < nBoxes; ++k)
        nOnTargets += m_map.bTarget[pParent[k]];
    for (int i = 0; i < nCandidates; ++i) {
        const int k = boxes[i], nTo = tos[i];
        uint8_t* pCandidate = pKeys + i * nStateSize;
        // The parent's boxes with the pushed one moved to its new index,
        // still ascending, then the region's last cell.
        CopyKey(pCandidate, pParent, nKeySize);
        // A push along a row moves the box by one index, past no other.
        int j = k;
        if (nTo < pParent[k] - 1) {
            while (j > 0 && pCandidate[j - 1] > nTo) {
                pCandidate[j] = pCandidate[j - 1];
                --j;
            }
        } else if (nTo > pParent[k] + 1) {
            while (j + 1 < nBoxes && pCandidate[j + 1] < nTo) {
                pCandidate[j] = pCandidate[j + 1];
                ++j;
            }
        }
        pCandidate[j] = static_cast<uint8_t>(nTo);
        pCandidate[nBoxes] = static_cast<uint8_t>(lasts[i]);
        batch.goals[i] = nOnTargets - m_map.bTarget[pParent[k]] + m_map.bTarget[nTo] == nBoxes;
    }
    // The hashes once every key is written: a word read straight after
    // the bytes in it were written one by one waits for them all.
    for (int i = 0; i < nCandidates && m_bHashIndex; ++i) {
        batch.hashes[i] = m_index.HashOf(pKeys + i * nStateSize);
        if (bFetchSlots)
            m_index.FetchSlot(batch.hashes[i]);
    }
}
