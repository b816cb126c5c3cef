// The row-bits search with helper threads. Expanding a state reads nothing
// but the state and the map's tables, so the states ahead of the cursor can
// be expanded on other cores while the search commits the candidates of the
// states before them, in the same order as ever: the pool, the cursor and
// every ending come out exactly as without helpers.
//
// The states ahead are dealt out in chunks of consecutive states, each chunk
// in a slot of a ring, its tag telling which chunk the slot is for and who
// has it: nobody yet, a helper, the search itself, or a helper the search
// has left behind. A helper takes the next chunk, expands its states one by
// one as the search commits them, and writes their candidates one after
// another into the slot, so that the search reads them as one stream.
//
// Helpers only ever help: the search never waits for one longer than the
// state would take it to expand. It expands a chunk itself when no helper
// has taken it, and the rest of a chunk from the first state its helper has
// not reached yet (a helper whose core is busy, or that is slower than the
// search); such a helper leaves the chunk as soon as it sees that, and the
// other helpers pass over the chunks whose slot it still holds rather than
// wait for it. A helper that is not worth its core (left behind in half its
// chunks, or finding its core busy) stops taking chunks, and so does one
// when the search finds its own core busy; every wait of a helper is
// bounded, and helpers keep off the search's core. A helper reads only
// states the search has published, never the index, and writes only the
// slot it has taken and its own part of the ring.
#include "solver/AheadRing.h"
#include "solver/HelperPacing.h"
#include "solver/RowBitsBatch.h"
#include "solver/SearchCommit.h"
#include "solver/SolverSearch.h"
#include "solver/UsableCores.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <exception>
#include <thread>

using namespace ahead_ring;

CSolverVariant CSolverVariant::OnSpareCores()
{
    const int nSpare = UsableCores() - 1;
    return OneCore().WithHelpers(nSpare >= 2 ? std::min(nSpare, MAX_HELPERS) : 0);
}

namespace {

// How long the search waits for a helper at work on the state it needs: a
// little less than the search would take to expand the state itself. A
// helper at full speed hands the state over within that, and the search
// then keeps pace with it; a slower one (its core shared, say) is left
// behind at once instead of setting the search's pace state by state.
constexpr auto HELPER_WAIT = std::chrono::nanoseconds(200);

uint32_t AwaitHelper(const std::atomic<uint32_t>& nExpanded, uint32_t i)
{
    const auto until = std::chrono::steady_clock::now() + HELPER_WAIT;
    uint32_t n = nExpanded.load(std::memory_order_acquire);
    while (n <= i && std::chrono::steady_clock::now() < until) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
        n = nExpanded.load(std::memory_order_acquire);
    }
    return n;
}

} // namespace

ESearchEnd CSolverSearch::SearchWithHelpers(const CSolverCommand& command, uint32_t nStops)
{
    CAheadRing ring;
    const size_t nCapacity = CAheadRing::CHUNK * 4 * static_cast<size_t>(std::max(m_nBoxes, 1));
    const size_t nSlotBytes =
        (nCapacity * (sizeof(uint64_t) + sizeof(bool) + m_nStateSize) + CAheadRing::CHUNK * KEY_SPARE + 63) / 64 * 64;
    // The slots, then each helper's keys.
    const size_t nOwnKeyBytes = (BatchBytes() + 63) / 64 * 64;
    uint8_t* pFree =
        ring.memory.Map(CAheadRing::SLOTS * nSlotBytes + CSolverVariant::MAX_HELPERS * nOwnKeyBytes, false);
    if (!pFree) {
        // Without the ring's memory, no helpers: on as before.
        return SearchRowBits(command, nStops, false);
    }
    for (uint32_t s = 0; s < CAheadRing::SLOTS; ++s) {
        CAheadRing::CSlot& slot = ring.slots[s];
        slot.hashes = reinterpret_cast<uint64_t*>(pFree);
        slot.goals = reinterpret_cast<bool*>(slot.hashes + nCapacity);
        slot.pKeys = reinterpret_cast<uint8_t*>(slot.goals + nCapacity);
        pFree += nSlotBytes;
    }
    // The chunk at the cursor is the search's own; helpers start after it.
    const uint32_t nFirstChunk = m_nCursor / CAheadRing::CHUNK;
    for (uint32_t c = nFirstChunk; c < nFirstChunk + CAheadRing::SLOTS; ++c)
        ring.SlotOf(c).nTag.store(Tag(c, c == nFirstChunk ? SEARCH : FREE), std::memory_order_relaxed);
    ring.nClaim.store(nFirstChunk + 1, std::memory_order_relaxed);
    ring.nSearchChunk.store(nFirstChunk, std::memory_order_relaxed);
    ring.nPublished.store(m_nNext, std::memory_order_relaxed);
    int nSearchCore = CurrentCore();
    ring.nSearchCore.store(nSearchCore, std::memory_order_relaxed);

    // The counts are the search's own while it runs, and the search's
    // object has them once it ends: a line of the object is read by every
    // helper for every state, so the search writes none of it.
    CHelperCounts counts;
    // Joined whichever way the search ends, and their counts taken then.
    struct CHelpers {
        CAheadRing& ring;
        CHelperCounts& counts;
        CHelperCounts& ended;
        std::thread threads[CSolverVariant::MAX_HELPERS];
        ~CHelpers()
        {
            ring.bEnd.store(true, std::memory_order_release);
            for (std::thread& t : threads)
                if (t.joinable())
                    t.join();
            counts.nSkipped = ring.nSkipped.load(std::memory_order_relaxed);
            counts.nRetired = ring.nRetired.load(std::memory_order_relaxed);
            ended = counts;
        }
    } helpers{ring, counts, m_helperCounts, {}};
    for (int h = 0; h < std::min(m_variant.nHelpers, CSolverVariant::MAX_HELPERS); ++h) {
        try {
            uint8_t* pOwnKeys = pFree + h * nOwnKeyBytes;
            helpers.threads[h] = std::thread(
                [this, &ring, h, pOwnKeys, &command, nStops] { HelpAhead(ring, h, pOwnKeys, command, nStops); });
        } catch (const std::exception&) {
            break; // fewer helpers, or none: the search does the rest
        }
    }

    CHelperHook* const pHook = m_variant.pHook;
    // The search's own share of its core: when its helpers and other threads
    // leave it short, it asks a helper to stop, one at a time.
    CHelperWorth searchWorth;
    const uint32_t nFirstParent = m_nCursor;
    CRowBitsBatch own;
    own.pKeys = m_pBatch.get();
    // How the cursor's chunk is expanded: by the search in the slot it
    // took, by a helper, by a helper up to a state it had not reached and
    // by the search from there on, or by the search without a slot, as its
    // slot is still held by a helper that had fallen behind.
    enum class EChunk { OWN, HELPED, OVERTAKEN, NO_SLOT };
    EChunk eChunk = EChunk::OWN;
    // Slots of chunks whose helpers had fallen behind, to be handed on once
    // those helpers are done with them.
    uint32_t held[CAheadRing::SLOTS];
    int nHeld = 0;
    // How far the chunk's helper is known to be, and where the candidates of
    // the cursor's state and of those asked for from the index start.
    uint32_t nKnown = 0, nAsked = 0;
    int nOffset = 0, nAskedOffset = 0;
    size_t nKeyOffset = 0;
    for (; m_nCursor < m_nNext; ++m_nCursor) {
        if (command.StoppedSince(nStops))
            return ESearchEnd::STOPPED;
        const uint32_t nParent = m_nCursor;
        const uint32_t nChunk = nParent / CAheadRing::CHUNK, i = nParent % CAheadRing::CHUNK;
        CAheadRing::CSlot& slot = ring.SlotOf(nChunk);
        if (i == 0 || nParent == nFirstParent) {
            ring.nSearchChunk.store(nChunk, std::memory_order_relaxed);
            // Where the search runs, for the helpers to keep off.
            if (const int nCore = CurrentCore(); nCore != nSearchCore) {
                nSearchCore = nCore;
                ring.nSearchCore.store(nCore, std::memory_order_relaxed);
            }
            if (pHook)
                pHook->SearchBegins(nChunk);
            // Slots held by helpers that are done now go to the first of
            // their chunks not begun, this one perhaps.
            for (int h = 0; h < nHeld;) {
                CAheadRing::CSlot& other = ring.SlotOf(held[h]);
                if (!CAheadRing::HelperDone(other)) {
                    ++h;
                    continue;
                }
                CAheadRing::Free(other, nChunk + (held[h] + CAheadRing::SLOTS - nChunk % CAheadRing::SLOTS) %
                                                     CAheadRing::SLOTS);
                held[h] = held[--nHeld];
            }
            // Mostly a helper has the chunk by now: the tag is only read then,
            // as a locked exchange would first wait for every store the search
            // has on its way.
            uint32_t nTag = slot.nTag.load(std::memory_order_acquire);
            if (nTag == Tag(nChunk, SEARCH) ||
                (nTag == Tag(nChunk, FREE) &&
                 slot.nTag.compare_exchange_strong(nTag, Tag(nChunk, SEARCH), std::memory_order_acquire))) {
                eChunk = EChunk::OWN;
                ++counts.nOwn;
            } else if (nTag == Tag(nChunk, HELPER)) {
                eChunk = EChunk::HELPED;
            } else {
                eChunk = EChunk::NO_SLOT;
                ++counts.nNoSlot;
            }
            nKnown = nAsked = 0;
            nOffset = nAskedOffset = 0;
            nKeyOffset = 0;
        }
        const uint8_t* pKeys;
        const uint64_t* hashes;
        const bool* goals;
        int nCandidates = -1;
        if (eChunk == EChunk::HELPED) {
            // The helper's candidates if it has got to this state; else the
            // search goes on without it, and it leaves the chunk.
            if (nKnown <= i)
                nKnown = slot.nExpanded.load(std::memory_order_acquire);
            if (nKnown <= i)
                nKnown = AwaitHelper(slot.nExpanded, i);
            if (nKnown > i) {
                nCandidates = slot.counts[i];
            } else {
                eChunk = EChunk::OVERTAKEN;
                ++counts.nOvertaken;
                slot.bOvertaken.store(true, std::memory_order_relaxed);
            }
        }
        if (nCandidates < 0) {
            own.nParent = nParent;
            if (!CollectRowBitsBatch(command, nStops, own)) {
                ESearchEnd end = ESearchEnd::STOPPED;
                CommitCandidates(own.pKeys, nParent, own.nCandidates, own.hashes, own.goals, end);
                return end;
            }
            pKeys = own.pKeys;
            hashes = own.hashes;
            goals = own.goals;
            nCandidates = own.nCandidates;
        } else {
            pKeys = slot.pKeys + nKeyOffset;
            hashes = slot.hashes + nOffset;
            goals = slot.goals + nOffset;
            // While this state's candidates are looked up, the pool states
            // that the next state's index cells name are asked for, and the
            // index cells of the one after it, as far as they are known
            // (helpers come only with the hash index).
            if (nAsked > i + 1) {
                const int nNext = slot.counts[i + 1];
                for (int k = 0; k < std::max(nNext, 0); ++k)
                    m_index.FetchState(slot.hashes[nOffset + nCandidates + k]);
            }
            if (nAsked <= i) {
                nAsked = i + 1;
                nAskedOffset = nOffset + nCandidates;
            }
            for (; nAsked <= i + 2 && nAsked < nKnown; ++nAsked) {
                const int nAhead = std::max<int>(slot.counts[nAsked], 0);
                for (int k = 0; k < nAhead; ++k)
                    m_index.FetchSlot(slot.hashes[nAskedOffset + k]);
                nAskedOffset += nAhead;
            }
            nOffset += nCandidates;
            nKeyOffset += nCandidates * m_nStateSize + KEY_SPARE;
        }
        ESearchEnd end;
        if (CommitCandidates(pKeys, nParent, nCandidates, hashes, goals, end))
            return end;
        if (i == CAheadRing::CHUNK - 1) {
            if (!searchWorth.AfterChunk(false))
                ring.nStopsAsked.fetch_add(1, std::memory_order_relaxed);
            if (eChunk == EChunk::HELPED)
                ++counts.nHelped;
            // A helper may still be writing its slot: the slot is handed on
            // once it is done, and meanwhile the other helpers pass over it.
            const bool bHelper = eChunk == EChunk::HELPED || eChunk == EChunk::OVERTAKEN;
            if (eChunk == EChunk::OWN || (bHelper && CAheadRing::HelperDone(slot))) {
                CAheadRing::Free(slot, nChunk + CAheadRing::SLOTS);
            } else if (bHelper) {
                slot.nTag.store(Tag(nChunk, LEFT_BEHIND), std::memory_order_release);
                held[nHeld++] = nChunk;
            }
        }
        ring.nPublished.store(m_nNext, std::memory_order_release);
    }
    return ESearchEnd::NO_SOLUTION;
}
