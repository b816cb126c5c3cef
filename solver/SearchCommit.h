#pragma once
// The last step of both batched searches, defined here so that each of them
// inlines it: their candidates looked up in order and the new ones
// committed.

#include "solver/SolverSearch.h"

inline bool CSolverSearch::CommitCandidates(const uint8_t* pBatch, uint32_t nParent, int nCandidates,
                                            const uint64_t* hashes, const bool* goals, ESearchEnd& end)
{
    // Copies of the fields the loop reads: a key's bytes written to the pool
    // could be any of them to the compiler.
    const bool bIndex = m_bHashIndex;
    const size_t nStateSize = m_nStateSize, nKeySize = KeySize();
    for (int i = 0; i < nCandidates; ++i) {
        const uint8_t* pCandidate = pBatch + i * nStateSize;
        uint8_t* pSlot = m_pPool + static_cast<size_t>(m_nNext) * nStateSize;
        if (bIndex) {
            if (m_index.FindOrAddKey(pCandidate, m_nNext, hashes[i]))
                continue;
            CopyKey(pSlot, pCandidate, nKeySize);
        } else {
            CopyKey(pSlot, pCandidate, nKeySize);
            if (IsKnownByScan())
                continue;
        }
        SetLink(pSlot, nParent);
        ++m_nNext;
        // A full pool ends the search even when its last state is a goal.
        if (m_nNext == m_nMaxStates) {
            end = ESearchEnd::POOL_FULL;
            return true;
        }
        if (goals[i]) {
            end = ESearchEnd::SOLVED;
            return true;
        }
    }
    return false;
}
