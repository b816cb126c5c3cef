#include "solver/StateIndex.h"

#include <cstring>

uint32_t CStateIndex::SlotsFor(uint32_t nKeys)
{
    if (nKeys >= SLOT_MASK)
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

uint64_t CStateIndex::HashOf(const uint8_t* pKey) const
{
    // Eight key bytes at a time, then the tail; every step mixes by a multiply.
    constexpr uint64_t MUL = 0x9E3779B97F4A7C15ull;
    uint64_t h = m_nKeySize;
    size_t i = 0;
    for (; i + 8 <= m_nKeySize; i += 8) {
        uint64_t w;
        std::memcpy(&w, pKey + i, 8);
        h = (h ^ w) * MUL;
        h ^= h >> 29;
    }
    uint64_t tail = 0;
    for (size_t k = 0; i < m_nKeySize; ++i, k += 8)
        tail |= static_cast<uint64_t>(pKey[i]) << k;
    h = (h ^ tail) * MUL;
    h ^= h >> 32;
    return h;
}

void CStateIndex::FetchState(uint64_t nHash) const
{
    const uint32_t entry = m_pTable[nHash & m_nMask];
    if (entry != 0 && (entry & ~SLOT_MASK) == TagOf(nHash))
        __builtin_prefetch(m_pPool + static_cast<size_t>((entry & SLOT_MASK) - 1) * m_nStateSize);
}

bool CStateIndex::FindOrAddKey(const uint8_t* pKey, uint32_t nSlot, uint64_t nHash)
{
    const uint32_t tag = TagOf(nHash);
    for (uint32_t i = static_cast<uint32_t>(nHash) & m_nMask;; i = (i + 1) & m_nMask) {
        const uint32_t entry = m_pTable[i];
        if (entry == 0) {
            m_pTable[i] = (nSlot + 1) | tag;
            return false;
        }
        if ((entry & ~SLOT_MASK) == tag) {
            const uint8_t* pOther = m_pPool + static_cast<size_t>((entry & SLOT_MASK) - 1) * m_nStateSize;
            if (std::memcmp(pOther, pKey, m_nKeySize) == 0)
                return true;
        }
    }
}
