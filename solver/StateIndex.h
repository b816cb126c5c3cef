#pragma once
// An open-addressing hash index over the keys of the states committed to a
// search's pool, so that the duplicate test of a candidate costs a probe or
// two instead of a pass over every committed state. The table is allocated
// once per search and never grows; it stores slot numbers, not keys, and
// compares against the keys in the pool itself. Its table lives in memory
// the search hands it (zero-filled), sized to the keys the map can have.

#include "board/BoardTypes.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

class CStateIndex {
public:
    // The table's slots for at most nKeys keys (a power of two, at most half
    // full); 0 when nKeys is beyond what a slot number can hold.
    static uint32_t SlotsFor(uint32_t nKeys);
    // Takes pTable, nSlots zeroed words from SlotsFor, for keys of nKeySize
    // bytes held in states of nStateSize bytes from pPool on.
    void Attach(uint32_t* pTable, uint32_t nSlots, const uint8_t* pPool, size_t nStateSize, size_t nKeySize);
    void Detach() { *this = CStateIndex(); }
    uint32_t Slots() const { return m_pTable ? m_nMask + 1 : 0; }

    // True when the key of the candidate in slot nSlot equals the key of a
    // state already in the index. Otherwise the candidate is entered under
    // nSlot (the caller commits it) and the result is false. nHash: HashOf
    // of the candidate's key.
    bool FindOrAdd(uint32_t nSlot, uint64_t nHash)
    {
        return FindOrAddKey(m_pPool + nSlot * m_nStateSize, nSlot, nHash);
    }
    bool FindOrAdd(uint32_t nSlot) { return FindOrAdd(nSlot, HashOf(m_pPool + nSlot * m_nStateSize)); }
    // The same for a key held outside the pool: when it is new it is entered
    // under nSlot, and the caller writes it there before the next look-up.
    bool FindOrAddKey(const uint8_t* pKey, uint32_t nSlot, uint64_t nHash);

    uint64_t HashOf(const uint8_t* pKey) const;
    // Asks for the table's cell of a key, and then for the state it names, to
    // be brought into the cache ahead of FindOrAdd. Hints only.
    void FetchSlot(uint64_t nHash) const { __builtin_prefetch(&m_pTable[nHash & m_nMask]); }
    void FetchState(uint64_t nHash) const;

private:
    bool SameKey(const uint8_t* a, const uint8_t* b) const;
    static uint64_t Load8(const uint8_t* p);
    static uint32_t Load4(const uint8_t* p);
    static uint32_t TagOf(uint64_t nHash)
    {
        return static_cast<uint32_t>(nHash >> (64 - (32 - SLOT_BITS))) << SLOT_BITS;
    }

    uint32_t* m_pTable = nullptr; // 0 empty, else (slot + 1) | tag << SLOT_BITS
    uint32_t m_nMask = 0;
    const uint8_t* m_pPool = nullptr;
    size_t m_nStateSize = 0;
    size_t m_nKeySize = 0;

    // A table word holds a pool slot number plus one, up to the pool's
    // count, in its low bits, and a tag of the key's hash in the others. The
    // bits follow the pool's size, so that a larger pool can never outgrow
    // them (SlotsFor would then have no table to give, and every large map's
    // search would end before it began).
    static constexpr int SLOT_BITS = std::bit_width(static_cast<uint32_t>(SOLVER_MAX_STATES));
    static constexpr uint32_t SLOT_MASK = (1u << SLOT_BITS) - 1;
    static_assert(SOLVER_MAX_STATES <= SLOT_MASK, "every slot number plus one fits the slot bits");
    static_assert(32 - SLOT_BITS >= 8, "a pool this large leaves too few bits of the hash for the tag");
};

// The look-ups run for every candidate of a search: defined here so that
// the search inlines them.
inline uint64_t CStateIndex::Load8(const uint8_t* p)
{
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

inline uint32_t CStateIndex::Load4(const uint8_t* p)
{
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}

inline uint64_t CStateIndex::HashOf(const uint8_t* pKey) const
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

inline bool CStateIndex::SameKey(const uint8_t* a, const uint8_t* b) const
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

inline void CStateIndex::FetchState(uint64_t nHash) const
{
    const uint32_t entry = m_pTable[nHash & m_nMask];
    if (entry != 0 && (entry & ~SLOT_MASK) == TagOf(nHash))
        __builtin_prefetch(m_pPool + static_cast<size_t>((entry & SLOT_MASK) - 1) * m_nStateSize);
}

inline bool CStateIndex::FindOrAddKey(const uint8_t* pKey, uint32_t nSlot, uint64_t nHash)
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
