#pragma once
// What the search's helper threads did, and a seam through which a test can
// stop a helper exactly where it wants: the paths the search takes when a
// helper falls behind are then reached on purpose, not by the scheduler's
// chance. The game has no hook.

#include <cstdint>

struct CHelperHook {
    virtual ~CHelperHook() = default;
    // A helper has claimed chunk nChunk and is about to look at its slot.
    virtual void HelperClaimed(int /*nHelper*/, uint32_t /*nChunk*/) {}
    // A helper is about to expand state i of chunk nChunk, which it holds.
    virtual void HelperExpands(int /*nHelper*/, uint32_t /*nChunk*/, uint32_t /*i*/) {}
    // The search begins to commit chunk nChunk.
    virtual void SearchBegins(uint32_t /*nChunk*/) {}
};

// Chunks of the states ahead, by how the search came by their candidates.
struct CHelperCounts {
    uint32_t nHelped = 0;    // from a helper, whole
    uint32_t nOvertaken = 0; // from a helper up to a state it had not reached; the rest by the search
    uint32_t nOwn = 0;       // by the search: no helper had taken the chunk
    uint32_t nNoSlot = 0;    // by the search: a helper that had fallen behind still held the slot
    uint32_t nSkipped = 0;   // passed over by a helper, as such a helper held the slot
    uint32_t nRetired = 0;   // helpers that stopped taking chunks: not worth their core, or asked by the search
};
