// A helper thread of the row-bits search: it takes chunks of the states
// ahead of the search's, expands them into its slot of the ring, and stops
// when the search ends or when it is not worth its core
// (solver/HelperPacing.h).
#include "solver/AheadRing.h"
#include "solver/HelperPacing.h"
#include "solver/RowBitsBatch.h"
#include "solver/SolverSearch.h"
#include "solver/UsableCores.h"

#include <algorithm>
#include <atomic>
#include <cstring>

using namespace ahead_ring;

void CSolverSearch::HelpAhead(CAheadRing& ring, int nHelper, uint8_t* pOwnKeys, const CSolverCommand& command,
                              uint32_t nStops) const
{
    int boxes[MAX_CANDIDATES], tos[MAX_CANDIDATES], lasts[MAX_CANDIDATES];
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
    // The search's chunk as last read.
    uint32_t nSearchChunk = 0;
    CHelperWorth worth;
    // Off the search's core, wherever it goes: taking turns with it there
    // would slow down the very thread the helpers serve.
    CCoreAvoider avoider;
    auto retire = [&ring] { ring.nRetired.fetch_add(1, std::memory_order_relaxed); };
    while (!ring.bEnd.load(std::memory_order_acquire)) {
        // The search, short of its own core, has asked a helper to stop:
        // this one, unless another was first.
        uint32_t nGranted = ring.nStopsGranted.load(std::memory_order_relaxed);
        if (nGranted < ring.nStopsAsked.load(std::memory_order_relaxed) &&
            ring.nStopsGranted.compare_exchange_strong(nGranted, nGranted + 1, std::memory_order_relaxed))
            return retire();
        avoider.Avoid(ring.nSearchCore.load(std::memory_order_relaxed));
        // The next chunk not claimed, but no closer to the search than LEAD:
        // the chunks passed over are left to the search.
        // The search's chunk is read again only when the claims may have
        // come near it: the search writes it at every chunk, and a read
        // between two of them would cost the search the line.
        uint32_t nChunk = ring.nClaim.load(std::memory_order_relaxed);
        for (;;) {
            if (nChunk < nSearchChunk + CAheadRing::SLOTS / 2)
                nSearchChunk = ring.nSearchChunk.load(std::memory_order_relaxed);
            const uint32_t nFrom = std::max(nChunk, nSearchChunk + CAheadRing::LEAD);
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
                // Overtaken in the first half of the chunk: the helper could
                // not keep up. (Further on, it had helped with most of it.)
                bOvertaken = i < CAheadRing::CHUNK / 2;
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
