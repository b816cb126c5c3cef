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
// Helpers only ever help: the search never waits for one. It expands a
// chunk itself when no helper has taken it, and the rest of a chunk from
// the first state its helper has not reached yet (a helper whose core is
// busy, or that is slower than the search); such a helper leaves the chunk
// as soon as it sees that, and the other helpers pass over the chunks whose
// slot it still holds rather than wait for it. A helper that is not worth
// its core (left behind in half its chunks, or finding its core busy) stops
// taking chunks, and every wait of a helper is bounded. A
// helper reads only states the search has published, never the index, and
// writes only the slot it has taken and its own part of the ring.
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

#if defined(__linux__)
#include <time.h>
#endif

namespace {

// How a helper waits for the search: a pause for the processor at first,
// then its turn handed to the system, then short sleeps, so that a helper
// with nothing to do leaves its core to others; and never for ever.
class CWaiter {
public:
    // pWaited: where the time spent past the first pauses is added up (none
    // for null).
    explicit CWaiter(std::chrono::steady_clock::duration* pWaited = nullptr) : m_pWaited(pWaited) {}
    ~CWaiter()
    {
        if (m_pWaited && m_nSpins >= 64)
            *m_pWaited += std::chrono::steady_clock::now() - m_since;
    }
    CWaiter(const CWaiter&) = delete;
    CWaiter& operator=(const CWaiter&) = delete;
    // False once the wait has lasted longer than any the search can need.
    bool Wait()
    {
        ++m_nSpins;
        if (m_nSpins < 64) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#endif
            return true;
        }
        const auto now = std::chrono::steady_clock::now();
        if (m_nSpins == 64)
            m_since = now;
        const auto waited = now - m_since;
        if (waited < std::chrono::microseconds(100))
            std::this_thread::yield();
        else
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        return waited < std::chrono::milliseconds(50);
    }

private:
    std::chrono::steady_clock::duration* m_pWaited;
    int m_nSpins = 0;
    std::chrono::steady_clock::time_point m_since;
};

// A slot's tag: the chunk's number times four plus who has it.
constexpr uint32_t FREE = 0, HELPER = 1, SEARCH = 2;
// The search has gone past the chunk, whose helper had fallen behind and
// may still be writing the slot.
constexpr uint32_t LEFT_BEHIND = 3;
constexpr uint32_t Tag(uint32_t nChunk, uint32_t nOwner)
{
    return nChunk * 4 + nOwner;
}

// The processor time this thread has had.
std::chrono::nanoseconds ThreadTime()
{
#if defined(__linux__)
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
        return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
#endif
    return std::chrono::nanoseconds(0);
}

// Whether a helper is worth its core, judged over windows of the chunks it
// takes: one that the search overtook in half of them cannot keep up, and
// one that ran less than four fifths of the time it was at work (not
// waiting for the search) shares its core with another thread, perhaps the
// search's own, which it then slows down.
class CHelperWorth {
public:
    static constexpr int WINDOW = 64; // chunks

    CHelperWorth() { Restart(); }
    std::chrono::steady_clock::duration* Waited() { return &m_waited; }
    // After each chunk; false once the helper should stop.
    bool AfterChunk(bool bOvertaken)
    {
        m_nOvertaken += bOvertaken;
        if (++m_nChunks < WINDOW)
            return true;
        const auto atWork = std::chrono::steady_clock::now() - m_start - m_waited;
        const auto ran = ThreadTime() - m_ran;
        const bool bWorth = 2 * m_nOvertaken < WINDOW && 5 * ran >= 4 * atWork;
        Restart();
        return bWorth;
    }

private:
    void Restart()
    {
        m_nChunks = m_nOvertaken = 0;
        m_waited = {};
        m_start = std::chrono::steady_clock::now();
        m_ran = ThreadTime();
    }

    int m_nChunks = 0, m_nOvertaken = 0;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::duration m_waited{};
    std::chrono::nanoseconds m_ran{};
};

} // namespace

CSolverVariant CSolverVariant::OnSpareCores()
{
    const int nSpare = UsableCores() - 1;
    return OneCore().WithHelpers(nSpare >= 2 ? std::min(nSpare, MAX_HELPERS) : 0);
}

struct CSolverSearch::CAheadRing {
    static constexpr uint32_t SLOTS = 16; // chunks ahead of the cursor
    static constexpr uint32_t CHUNK = 16; // consecutive states a chunk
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
    CSearchMemory memory;                            // the slots' candidates, handed back with the search
    alignas(64) std::atomic<uint32_t> nClaim{0};     // the next chunk a helper takes
    alignas(64) std::atomic<uint32_t> nPublished{0}; // states committed, for the helpers to read
    std::atomic<uint32_t> nSearchChunk{0};           // the chunk the search is in
    alignas(64) std::atomic<bool> bEnd{false};
    alignas(64) std::atomic<uint32_t> nSkipped{0};
    std::atomic<uint32_t> nRetired{0};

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
        slot.nTag.store(Tag(nChunk, FREE), std::memory_order_release);
    }
};

// How long the search waits for a helper at work on the state it needs:
// less than it would take to expand the state itself, so that a running
// helper about to hand it over is worth the wait and one that is not
// running costs next to nothing.
constexpr auto HELPER_WAIT = std::chrono::nanoseconds(1500);

namespace {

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

void CSolverSearch::HelpAhead(CAheadRing& ring, int nHelper, uint8_t* pOwnKeys, const CSolverCommand& command,
                              uint32_t nStops) const
{
    int boxes[4 * 252], tos[4 * 252], lasts[4 * 252];
    // A copy of the parent's key with room to spare: the pool's bytes past a
    // published state may be the search's next state, being written.
    uint8_t parentKey[256 + KEY_SPARE] = {};
    const size_t nKeySize = KeySize();
    CHelperHook* const pHook = m_variant.pHook;
    // The keys are written to the helper's own part of the ring first,
    // where the hashes read them back at once, and then copied to the slot:
    // a read of bytes just stored to a line the search had last waits for
    // the line to come over.
    CRowBitsBatch batch;
    batch.pKeys = pOwnKeys;
    // The states known to be published: the search writes the count at
    // every commitment, so it is read again only when a state goes past it.
    uint32_t nPublished = 0;
    CHelperWorth worth;
    auto retire = [&ring] { ring.nRetired.fetch_add(1, std::memory_order_relaxed); };
    while (!ring.bEnd.load(std::memory_order_acquire)) {
        // The next chunk not claimed, but no closer to the search than LEAD:
        // the chunks passed over are left to the search.
        uint32_t nChunk = ring.nClaim.load(std::memory_order_relaxed);
        for (;;) {
            const uint32_t nFrom =
                std::max(nChunk, ring.nSearchChunk.load(std::memory_order_relaxed) + CAheadRing::LEAD);
            if (ring.nClaim.compare_exchange_weak(nChunk, nFrom + 1, std::memory_order_relaxed)) {
                nChunk = nFrom;
                break;
            }
        }
        if (pHook)
            pHook->HelperClaimed(nHelper, nChunk);
        CAheadRing::CSlot& slot = ring.SlotOf(nChunk);
        // Until the slot is free for this chunk, unless the search is there
        // first, or a helper left behind holds it: the search then expands
        // the chunk itself, and waiting for that helper would help nobody.
        CWaiter waiter(worth.Waited());
        bool bMine = false;
        while (!ring.bEnd.load(std::memory_order_acquire)) {
            uint32_t nTag = slot.nTag.load(std::memory_order_acquire);
            if (nTag / 4 > nChunk || nTag == Tag(nChunk, SEARCH))
                break;
            if (nTag % 4 == LEFT_BEHIND) {
                ring.nSkipped.fetch_add(1, std::memory_order_relaxed);
                break;
            }
            if (nTag == Tag(nChunk, FREE)) {
                bMine = slot.nTag.compare_exchange_strong(nTag, Tag(nChunk, HELPER), std::memory_order_acquire);
                break;
            }
            if (!waiter.Wait())
                return retire();
        }
        if (!bMine)
            continue;
        // Whatever ends the chunk, the slot is the search's to hand on then:
        // its last state expanded tells, or else a word of its own. (Once
        // the search has seen the last state, the slot may be a new chunk's
        // at once, which a late word must not reach.)
        struct CDone {
            CAheadRing::CSlot& slot;
            bool bWhole = false;
            ~CDone()
            {
                if (!bWhole)
                    slot.bDone.store(true, std::memory_order_release);
            }
        } done{slot};
        // Where the next state's candidates go: their hashes and goals, and
        // their keys, each state's ending in KEY_SPARE bytes of its own, so
        // that the search copying a state's last key never reads into the
        // next state's keys while they are written.
        int nOffset = 0;
        size_t nKeyOffset = 0;
        bool bOvertaken = false;
        for (uint32_t i = 0; i < CAheadRing::CHUNK; ++i) {
            if (pHook)
                pHook->HelperExpands(nHelper, nChunk, i);
            if (slot.bOvertaken.load(std::memory_order_relaxed)) {
                bOvertaken = true;
                break;
            }
            const uint32_t nParent = nChunk * CAheadRing::CHUNK + i;
            CWaiter published(worth.Waited());
            while (nParent >= nPublished) {
                nPublished = ring.nPublished.load(std::memory_order_acquire);
                if (nParent < nPublished)
                    break;
                if (ring.bEnd.load(std::memory_order_acquire))
                    return;
                if (!published.Wait())
                    return retire();
            }
            std::memcpy(parentKey, State(nParent), nKeySize);
            // Every state a helper reaches was made by a push, so its
            // region's cell is a free cell of the map and one word takes it.
            bool bStopped = false;
            const int nCandidates = (this->*m_pCollectOneWord)(parentKey, command, nStops, boxes, tos, lasts, bStopped);
            if (bStopped)
                return; // the search sees the stop for itself
            WriteRowBitsKeys(parentKey, nCandidates, boxes, tos, lasts, batch, false);
            std::memcpy(slot.pKeys + nKeyOffset, batch.pKeys, nCandidates * m_nStateSize);
            std::memcpy(slot.hashes + nOffset, batch.hashes, nCandidates * sizeof(uint64_t));
            std::memcpy(slot.goals + nOffset, batch.goals, nCandidates * sizeof(bool));
            slot.counts[i] = static_cast<int16_t>(nCandidates);
            nOffset += nCandidates;
            nKeyOffset += nCandidates * m_nStateSize + KEY_SPARE;
            done.bWhole = i + 1 == CAheadRing::CHUNK;
            slot.nExpanded.store(i + 1, std::memory_order_release);
        }
        if (!worth.AfterChunk(bOvertaken))
            return retire();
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
    ring.nSearchChunk.store(nFirstChunk, std::memory_order_relaxed);
    ring.nPublished.store(m_nNext, std::memory_order_relaxed);

    // Joined whichever way the search ends, and their counts taken then.
    m_helperCounts = {};
    struct CHelpers {
        CAheadRing& ring;
        CHelperCounts& counts;
        std::thread threads[CSolverVariant::MAX_HELPERS];
        ~CHelpers()
        {
            ring.bEnd.store(true, std::memory_order_release);
            for (std::thread& t : threads)
                if (t.joinable())
                    t.join();
            counts.nSkipped = ring.nSkipped.load(std::memory_order_relaxed);
            counts.nRetired = ring.nRetired.load(std::memory_order_relaxed);
        }
    } helpers{ring, m_helperCounts, {}};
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
    CHelperCounts& counts = m_helperCounts;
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
            uint32_t nTag = Tag(nChunk, FREE);
            if (slot.nTag.compare_exchange_strong(nTag, Tag(nChunk, SEARCH), std::memory_order_acquire) ||
                nTag == Tag(nChunk, SEARCH)) {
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
