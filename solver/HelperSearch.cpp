// The row-bits search with helper threads. Expanding a state reads nothing
// but the state and the map's tables, so the states ahead of the cursor can
// be expanded on other cores while the search commits the candidates of the
// states before them, in the same order as ever: the pool, the cursor and
// every ending come out exactly as without helpers.
//
// The states ahead are dealt out in chunks of consecutive states, each chunk
// in a slot of a ring, its tag telling which chunk the slot is for and who
// has it: nobody yet, a helper, or the search itself. A helper takes the
// next chunk, expands its states one by one as the search commits them, and
// writes their candidates one after another into the slot, so that the
// search reads them as one stream. The search takes a chunk itself when no
// helper has, and takes the rest of a chunk back from a helper that has not
// moved for a while (one the system has stopped running), so that it never
// waits long for a helper. A helper reads only states the search has
// published, never the index, and writes only the slot it has taken and its
// own part of the ring.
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

namespace {

// What a thread does while it waits for another: a pause for the processor
// at first, then its turn handed to the system.
class CWaiter {
public:
    void Wait()
    {
        if (++m_nSpins < 64) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
        } else {
            std::this_thread::yield();
        }
    }
    // Whether the wait, once past its pauses, has lasted longer than
    // nMicroseconds (at once for none).
    bool LongerThan(int nMicroseconds)
    {
        if (nMicroseconds <= 0)
            return true;
        if (m_nSpins < 64)
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (m_nSpins == 64)
            m_since = now;
        return now - m_since >= std::chrono::microseconds(nMicroseconds);
    }

private:
    int m_nSpins = 0;
    std::chrono::steady_clock::time_point m_since;
};

// A slot's tag: the chunk's number times four plus who has it.
constexpr uint32_t FREE = 0, HELPER = 1, SEARCH = 2;
constexpr uint32_t Tag(uint32_t nChunk, uint32_t nOwner)
{
    return nChunk * 4 + nOwner;
}

} // namespace

CSolverVariant CSolverVariant::OnSpareCores()
{
    const int nSpare = UsableCores() - 1;
    return OneCore().WithHelpers(nSpare >= 2 ? std::min(nSpare, MAX_HELPERS) : 0);
}

struct CSolverSearch::CAheadRing {
    static constexpr uint32_t SLOTS = 16; // chunks ahead of the cursor
    static constexpr uint32_t CHUNK = 16; // consecutive states a chunk
    struct CSlot {
        alignas(64) std::atomic<uint32_t> nTag{0};
        std::atomic<uint32_t> nExpanded{0}; // the chunk's states expanded so far
        // Each state's candidates; -1 for a state left to the search.
        alignas(64) int16_t counts[CHUNK] = {};
        // The chunk's candidates one after another.
        uint64_t* hashes = nullptr;
        bool* goals = nullptr;
        uint8_t* pKeys = nullptr;
    };

    CSlot slots[SLOTS];
    CSearchMemory memory;                            // the slots' candidates, handed back with the search
    alignas(64) std::atomic<uint32_t> nClaim{0};     // the next chunk a helper takes
    alignas(64) std::atomic<uint32_t> nPublished{0}; // states committed, for the helpers to read
    alignas(64) std::atomic<bool> bEnd{false};

    CSlot& SlotOf(uint32_t nChunk) { return slots[nChunk % SLOTS]; }
};

void CSolverSearch::HelpAhead(CAheadRing& ring, uint8_t* pOwnKeys, const CSolverCommand& command, uint32_t nStops) const
{
    int boxes[4 * 252], tos[4 * 252], lasts[4 * 252];
    // A copy of the parent's key with room to spare: the pool's bytes past a
    // published state may be the search's next state, being written.
    uint8_t parentKey[256 + KEY_SPARE] = {};
    const size_t nKeySize = KeySize();
    // The keys are written to the helper's own part of the ring first,
    // where the hashes read them back at once, and then copied to the slot:
    // a read of bytes just stored to a line the search had last waits for
    // the line to come over.
    CRowBitsBatch batch;
    batch.pKeys = pOwnKeys;
    // The states known to be published: the search writes the count at
    // every commitment, so it is read again only when a state goes past it.
    uint32_t nPublished = 0;
    while (!ring.bEnd.load(std::memory_order_acquire)) {
        const uint32_t nChunk = ring.nClaim.fetch_add(1, std::memory_order_relaxed);
        CAheadRing::CSlot& slot = ring.SlotOf(nChunk);
        // Until the slot is free for this chunk, unless the search took it.
        CWaiter waiter;
        bool bMine = false;
        while (!ring.bEnd.load(std::memory_order_acquire)) {
            uint32_t nTag = slot.nTag.load(std::memory_order_acquire);
            if (nTag / 4 > nChunk || nTag == Tag(nChunk, SEARCH))
                break;
            if (nTag == Tag(nChunk, FREE)) {
                bMine = slot.nTag.compare_exchange_strong(nTag, Tag(nChunk, HELPER), std::memory_order_acquire);
                break;
            }
            waiter.Wait();
        }
        if (!bMine)
            continue;
        // Where the next state's candidates go: their hashes and goals, and
        // their keys, each state's ending in KEY_SPARE bytes of its own, so
        // that the search copying a state's last key never reads into the
        // next state's keys while they are written.
        int nOffset = 0;
        size_t nKeyOffset = 0;
        for (uint32_t i = 0; i < CAheadRing::CHUNK; ++i) {
            const uint32_t nParent = nChunk * CAheadRing::CHUNK + i;
            CWaiter published;
            while (nParent >= nPublished) {
                nPublished = ring.nPublished.load(std::memory_order_acquire);
                if (nParent < nPublished)
                    break;
                if (ring.bEnd.load(std::memory_order_acquire))
                    return;
                published.Wait();
            }
            std::memcpy(parentKey, State(nParent), nKeySize);
            bool bStopped = false;
            const int nCandidates = (this->*m_pCollectOneWord)(parentKey, command, nStops, boxes, tos, lasts, bStopped);
            if (bStopped)
                return; // the search sees the stop for itself
            if (nCandidates < 0) {
                slot.counts[i] = -1; // the rows take it, in the search
            } else {
                WriteRowBitsKeys(parentKey, nCandidates, boxes, tos, lasts, batch, false);
                std::memcpy(slot.pKeys + nKeyOffset, batch.pKeys, nCandidates * m_nStateSize);
                std::memcpy(slot.hashes + nOffset, batch.hashes, nCandidates * sizeof(uint64_t));
                std::memcpy(slot.goals + nOffset, batch.goals, nCandidates * sizeof(bool));
                slot.counts[i] = static_cast<int16_t>(nCandidates);
                nOffset += nCandidates;
                nKeyOffset += nCandidates * m_nStateSize + KEY_SPARE;
            }
            slot.nExpanded.store(i + 1, std::memory_order_release);
        }
    }
}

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
    ring.nPublished.store(m_nNext, std::memory_order_relaxed);

    // Joined whichever way the search ends.
    struct CHelpers {
        CAheadRing& ring;
        std::thread threads[CSolverVariant::MAX_HELPERS];
        ~CHelpers()
        {
            ring.bEnd.store(true, std::memory_order_release);
            for (std::thread& t : threads)
                if (t.joinable())
                    t.join();
        }
    } helpers{ring, {}};
    for (int h = 0; h < std::min(m_variant.nHelpers, CSolverVariant::MAX_HELPERS); ++h) {
        try {
            uint8_t* pOwnKeys = pFree + h * nOwnKeyBytes;
            helpers.threads[h] =
                std::thread([this, &ring, pOwnKeys, &command, nStops] { HelpAhead(ring, pOwnKeys, command, nStops); });
        } catch (const std::exception&) {
            break; // fewer helpers, or none: the search does the rest
        }
    }

    const uint32_t nFirstParent = m_nCursor;
    CRowBitsBatch own;
    own.pKeys = m_pBatch.get();
    // How the cursor's chunk is expanded: by the search in the slot it
    // took, by a helper, by the search after all because the chunk's helper
    // stopped running (its slot is freed once the helper has finished with
    // it), or by the search without a slot, as its slot is still held by
    // such a helper.
    enum class EChunk { OWN, HELPED, TAKEN_BACK, NO_SLOT };
    EChunk eChunk = EChunk::OWN;
    // Slots of chunks taken back, to be freed once their helpers are done.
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
            // Slots held by helpers that are done now go to the first of
            // their chunks not begun, this one perhaps.
            for (int h = 0; h < nHeld;) {
                CAheadRing::CSlot& other = ring.SlotOf(held[h]);
                if (other.nExpanded.load(std::memory_order_acquire) < CAheadRing::CHUNK) {
                    ++h;
                    continue;
                }
                const uint32_t nAhead =
                    nChunk + (held[h] + CAheadRing::SLOTS - nChunk % CAheadRing::SLOTS) % CAheadRing::SLOTS;
                other.nExpanded.store(0, std::memory_order_relaxed);
                other.nTag.store(Tag(nAhead, FREE), std::memory_order_release);
                held[h] = held[--nHeld];
            }
            uint32_t nTag = Tag(nChunk, FREE);
            if (slot.nTag.compare_exchange_strong(nTag, Tag(nChunk, SEARCH), std::memory_order_acquire) ||
                nTag == Tag(nChunk, SEARCH))
                eChunk = EChunk::OWN;
            else if (nTag == Tag(nChunk, HELPER))
                eChunk = EChunk::HELPED;
            else
                eChunk = EChunk::NO_SLOT;
            nKnown = nAsked = 0;
            nOffset = nAskedOffset = 0;
            nKeyOffset = 0;
        }
        const uint8_t* pKeys;
        const uint64_t* hashes;
        const bool* goals;
        int nCandidates = -1;
        if (eChunk == EChunk::HELPED) {
            CWaiter waiter;
            while (nKnown <= i) {
                nKnown = slot.nExpanded.load(std::memory_order_acquire);
                if (nKnown > i)
                    break;
                if (command.StoppedSince(nStops))
                    return ESearchEnd::STOPPED;
                if (waiter.LongerThan(m_variant.nTakeBackMicroseconds)) {
                    eChunk = EChunk::TAKEN_BACK;
                    break;
                }
                waiter.Wait();
            }
            if (eChunk == EChunk::HELPED)
                nCandidates = slot.counts[i];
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
            if (eChunk == EChunk::OWN || eChunk == EChunk::HELPED) {
                slot.nExpanded.store(0, std::memory_order_relaxed);
                slot.nTag.store(Tag(nChunk + CAheadRing::SLOTS, FREE), std::memory_order_release);
            } else if (eChunk == EChunk::TAKEN_BACK) {
                held[nHeld++] = nChunk;
            }
        }
        ring.nPublished.store(m_nNext, std::memory_order_release);
    }
    return ESearchEnd::NO_SOLUTION;
}
