#pragma once
// The ring of chunks through which the helper threads hand the search the
// states they expanded ahead of it (solver/HelperSearch.cpp, the search's
// side; solver/HelperThread.cpp, the helpers').

#include "solver/SearchMemory.h"
#include "solver/SolverSearch.h"

#include <atomic>
#include <cstdint>

namespace ahead_ring {

// A slot's tag: the chunk's number times four plus who has it.
inline constexpr uint32_t FREE = 0, HELPER = 1, SEARCH = 2;
// The search has gone past the chunk, whose helper had fallen behind and
// may still be writing the slot.
inline constexpr uint32_t LEFT_BEHIND = 3;
inline constexpr uint32_t Tag(uint32_t nChunk, uint32_t nOwner)
{
    return nChunk * 4 + nOwner;
}

} // namespace ahead_ring

struct CSolverSearch::CAheadRing {
    static constexpr uint32_t SLOTS = 8;  // chunks ahead of the cursor
    static constexpr uint32_t CHUNK = 64; // consecutive states a chunk
    // A helper takes no chunk closer to the search's than this: it would
    // not have expanded the chunk's first states by the time the search
    // gets there.
    static constexpr uint32_t LEAD = 2;
    struct CSlot {
        alignas(64) std::atomic<uint32_t> nTag{0};
        std::atomic<uint32_t> nExpanded{0};  // the chunk's states expanded so far
        std::atomic<bool> bOvertaken{false}; // the search goes on without the helper
        std::atomic<bool> bDone{false};      // the helper writes the slot no more
        // Each state's candidates.
        alignas(64) int16_t counts[CHUNK] = {};
        // The chunk's candidates one after another.
        uint64_t* hashes = nullptr;
        bool* goals = nullptr;
        uint8_t* pKeys = nullptr;
    };

    CSlot slots[SLOTS];
    CSearchMemory memory;                        // the slots' candidates, handed back with the search
    alignas(64) std::atomic<uint32_t> nClaim{0}; // the next chunk a helper takes
    // Written at every commitment and seldom read: a line of its own, which
    // stays in the search's cache.
    alignas(64) std::atomic<uint32_t> nPublished{0}; // states committed, for the helpers to read
    // Read at every helper's claim.
    alignas(64) std::atomic<uint32_t> nSearchChunk{0}; // the chunk the search is in
    std::atomic<int> nSearchCore{-1};                  // the core it runs on (-1: not known)
    alignas(64) std::atomic<bool> bEnd{false};
    alignas(64) std::atomic<uint32_t> nSkipped{0};
    std::atomic<uint32_t> nRetired{0};
    // Helpers the search has asked to stop, as it did not get its own core,
    // and how many have stopped for it.
    std::atomic<uint32_t> nStopsAsked{0};
    std::atomic<uint32_t> nStopsGranted{0};

    CSlot& SlotOf(uint32_t nChunk) { return slots[nChunk % SLOTS]; }
    // Whether the helper that had the slot writes it no more.
    static bool HelperDone(const CSlot& slot)
    {
        return slot.nExpanded.load(std::memory_order_acquire) == CHUNK || slot.bDone.load(std::memory_order_acquire);
    }
    // Hands a slot on for chunk nChunk, to whoever comes first.
    static void Free(CSlot& slot, uint32_t nChunk)
    {
        slot.nExpanded.store(0, std::memory_order_relaxed);
        slot.bOvertaken.store(false, std::memory_order_relaxed);
        slot.bDone.store(false, std::memory_order_relaxed);
        slot.nTag.store(ahead_ring::Tag(nChunk, ahead_ring::FREE), std::memory_order_release);
    }
};
