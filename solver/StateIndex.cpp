#include "solver/StateIndex.h"

#include <cstring>

uint32_t CStateIndex::SlotsFor(uint32_t nKeys)
{
    if (nKeys > SLOT_MASK) // beyond the slot numbers a word can hold
        return 0;
    // At most half full, so that probes stay short.
    uint32_t nSlots = 64;
    while (nSlots < 2 * static_cast<uint64_t>(nKeys))
        nSlots <<= 1;
    return nSlots;
}

void CStateIndex::Attach(uint32_t* pTable, uint32_t nSlots, const uint8_t* pPool, size_t nStateSize, size_t nKeySize)
{
    m_pTable = pTable;
    m_nMask = nSlots - 1;
    m_pPool = pPool;
    m_nStateSize = nStateSize;
    m_nKeySize = nKeySize;
}
