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

namespace {

uint64_t Load8(const uint8_t* p)
{
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

uint32_t Load4(const uint8_t* p)
{
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

} // namespace

uint64_t CStateIndex::HashOf(const uint8_t* pKey) const
{
    // Eight key bytes at a time, the last eight read again from the key's
    // end (so the loads never pass it); every step mixes by a multiply.
    constexpr uint64_t MUL = 0x9E3779B97F4A7C15ull;
    const size_t n = m_nKeySize;
    uint64_t h = n;
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8) {
            h = (h ^ Load8(pKey + i)) * MUL;
            h ^= h >> 29;
        }
        h = (h ^ Load8(pKey + n - 8)) * MUL;
    } else if (n >= 4) {
        h = (h ^ (static_cast<uint64_t>(Load4(pKey)) << 32 | Load4(pKey + n - 4))) * MUL;
    } else {
        for (size_t i = 0; i < n; ++i)
            h = (h ^ pKey[i]) * MUL;
    }
    h ^= h >> 32;
    return h;
}

bool CStateIndex::SameKey(const uint8_t* a, const uint8_t* b) const
{
    const size_t n = m_nKeySize;
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8)
            if (Load8(a + i) != Load8(b + i))
                return false;
        return Load8(a + n - 8) == Load8(b + n - 8);
    }
    if (n >= 4)
        return Load4(a) == Load4(b) && Load4(a + n - 4) == Load4(b + n - 4);
    return std::memcmp(a, b, n) == 0;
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
            if (SameKey(pOther, pKey))
                return true;
        }
    }
}
