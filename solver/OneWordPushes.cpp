// The row-bits variant's pushes on a map whose interior fits one 128-bit
// word. The state's free cells, its region and where each box may be pushed
// are whole words, each made in a few shifts, and a push's new region's last
// cell is told from them as the rows would tell it: from the region when the
// box goes elsewhere, from the ring round the box's new cell T, from how far
// the cells beside the cell it leaves (F) lie from the region's last cell,
// and only where none of them can tell, from a flood. One instance per row
// stride, so that every shift across rows is by a constant.
#include "solver/RingJoins.h"
#include "solver/SolverSearch.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

inline int HighestBit(CPackedCells cells)
{
    const uint64_t high = static_cast<uint64_t>(cells >> 64), low = static_cast<uint64_t>(cells);
    return high ? 127 - __builtin_clzll(high) : low ? 63 - __builtin_clzll(low) : -1;
}

inline int LowestBit(CPackedCells cells)
{
    const uint64_t low = static_cast<uint64_t>(cells);
    return low ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<uint64_t>(cells >> 64));
}

// The ring table's answer for T at bit nPos, from the free cells shifted up
// by one bit (so that the block's first bit, the wall left of row 1 above
// T, is bit nPos - S and never below bit 0), with F the side neighbour nSide.
template <int S> inline bool RingJoinedInWord(CPackedCells freeUp, int nPos, int nSide)
{
    const uint64_t w = static_cast<uint64_t>(freeUp >> (nPos - S));
    unsigned block = static_cast<unsigned>((w & 7u) | (((w >> S) & 5u) << 3) | (((w >> (2 * S)) & 7u) << 6));
    block |= 1u << SIDE_BITS[nSide];
    return RING_JOINS[block * 4 + nSide] != 0;
}

} // namespace

template <int S>
int CSolverSearch::CollectOneWord(const uint8_t* pParent, const CSolverCommand& command, uint32_t nStops, int* boxes,
                                  int* tos, int* lasts, bool& bStopped)
{
    const int nBoxes = m_nBoxes;
    const int nSeed = pParent[nBoxes];
    if (nSeed >= m_nInterior || !(m_openPacked & m_packedOfIndex[nSeed]))
        return -1;
    const CPackedCells* bitOf = m_packedOfIndex;
    const uint8_t* indexAt = m_indexAtPackedPos;
    const auto lastOf = [indexAt](CPackedCells cells) {
        const int nPos = HighestBit(cells);
        return nPos < 0 ? -1 : int(indexAt[nPos]);
    };

    // The region grows from its cell, which stands for the keeper (the
    // cell's own content does not count), step by step: the cells reached
    // within each step are kept, so that they tell which cells lie nearer
    // to the region's cell than others.
    const CPackedCells seed = bitOf[nSeed];
    CPackedCells boxCells = 0;
    for (int k = 0; k < nBoxes; ++k)
        boxCells |= bitOf[pParent[k]];
    boxCells &= ~seed;
    const CPackedCells free = m_openPacked & ~boxCells;
    CPackedCells layers[CPackedLayout::MAX_LAYERS];
    CPackedCells region = seed;
    const int nLayers = PackedFloodInLayers<S>(region, free, layers);
    const int nRegionLast = lastOf(region);
    const bool bLayersFromLast = seed == bitOf[nRegionLast];
    const CPackedCells outside = free & ~region;
    const int nOutsideLast = lastOf(outside);
    const CPackedCells freeUp = free << 1;
    // By direction, the boxes that may be pushed that way (each by its own
    // bit): a cell a box may take ahead, a region cell behind.
    const CPackedCells mayGo = m_mayGoPacked & ~boxCells;
    const CPackedCells pushable[4] = {(mayGo >> 1) & (region << 1), (mayGo << S) & (region >> S),
                                      (mayGo << 1) & (region >> 1), (mayGo >> S) & (region << S)};
    const CPackedCells anyPushable = pushable[0] | pushable[1] | pushable[2] | pushable[3];
    const int steps[4] = {1, -m_nInnerCols, -1, m_nInnerCols};

    // What the region keeps of itself for the keeper on F with a box on T,
    // when T is a region cell the ring cannot settle: all of it, up to its
    // last cell besides T (nRest), or a share of it. A step never changes the
    // distance from the region's cell by more than one, so a region cell
    // beside F no farther from it than T still reaches it by a shortest way
    // down, which never meets T. Else a way from F to the region's cell that
    // avoids T first comes down to T's distance somewhere else: only the
    // cells farther than that are flooded, until one at T's distance is.
    const auto share = [&](CPackedCells from, CPackedCells keeper, CPackedCells cut, int nRest) {
        if (bLayersFromLast && nRest == nRegionLast) {
            const CPackedCells starts = PackedBeside<S>(from) & region & ~cut;
            int lo = 0, hi = nLayers - 1;
            while (lo < hi) {
                const int mid = (lo + hi) / 2;
                if (layers[mid] & cut)
                    hi = mid;
                else
                    lo = mid + 1;
            }
            if (layers[lo] & starts)
                return nRest;
            const CPackedCells nearer = lo > 0 ? layers[lo - 1] : 0;
            CPackedCells piece = starts | from;
            if (PackedFlood<S>(piece, (region & ~nearer & ~cut) | from, layers[lo] & ~nearer & ~cut))
                return nRest;
            return lastOf(piece);
        }
        CPackedCells piece = from | keeper;
        if (PackedFlood<S>(piece, (region & ~cut) | from, bitOf[nRest]))
            return nRest;
        return lastOf(piece);
    };

    // The free pieces outside the region that a push opens, each flooded
    // the first time a push of this state opens it.
    CPackedCells pockets[MAP_CELLS / 2];
    int pocketLasts[MAP_CELLS / 2];
    int nPockets = 0;
    CPackedCells pocketed = 0;
    const auto pocketOf = [&](CPackedCells cell) {
        if (pocketed & cell) {
            for (int p = 0; p < nPockets; ++p)
                if (pockets[p] & cell)
                    return p;
        }
        CPackedCells& pocket = pockets[nPockets];
        pocket = cell;
        PackedFlood<S>(pocket, free, 0);
        pocketLasts[nPockets] = lastOf(pocket);
        pocketed |= pocket;
        return nPockets++;
    };

    int nCandidates = 0;
    for (int k = 0; k < nBoxes; ++k) {
        const int nBox = pParent[k];
        const CPackedCells from = bitOf[nBox];
        if (!(anyPushable & from))
            continue;
        for (int d = 0; d < 4; ++d) {
            if (!(pushable[d] & from))
                continue;
            if (command.StoppedSince(nStops)) {
                bStopped = true;
                return nCandidates;
            }
            const int nTo = nBox + steps[d];
            const CPackedCells to = bitOf[nTo];
            const CPackedCells keeper = bitOf[nBox - steps[d]];
            int nLast;
            if (!(region & to)) {
                nLast = std::max(nBox, nRegionLast);
            } else {
                const int nRest = nTo == nRegionLast ? lastOf(region & ~to) : nRegionLast;
                if (nRest <= nBox)
                    nLast = nBox;
                else if (RingJoinedInWord<S>(freeUp, m_packedPosOfIndex[nTo], d ^ 2))
                    nLast = nRest;
                else
                    nLast = std::max(nBox, share(from, keeper, to, nRest));
            }
            // Then the pockets beside F (T left aside), unless no cell
            // outside the region comes after what F has already. A pocket
            // that holds T too keeps its cells when the ring round T stays
            // joined; else the new region is flooded whole.
            if (nOutsideLast > nLast) {
                for (CPackedCells beside = PackedBeside<S>(from) & outside & ~to; beside != 0;) {
                    const int p = pocketOf(CPackedCells(1) << LowestBit(beside));
                    beside &= ~pockets[p];
                    if (!(pockets[p] & to)) {
                        nLast = std::max(nLast, pocketLasts[p]);
                    } else if (RingJoinedInWord<S>(freeUp, m_packedPosOfIndex[nTo], d ^ 2)) {
                        nLast = std::max(nLast, pocketLasts[p] != nTo ? pocketLasts[p] : lastOf(pockets[p] & ~to));
                    } else {
                        CPackedCells reach = from | keeper;
                        PackedFlood<S>(reach, (free & ~to) | from, 0);
                        nLast = lastOf(reach);
                        break;
                    }
                }
            }
            boxes[nCandidates] = k;
            tos[nCandidates] = nTo;
            lasts[nCandidates] = nLast;
            ++nCandidates;
        }
    }
    return nCandidates;
}

CSolverSearch::OneWordCollector CSolverSearch::OneWordCollectorFor(int nStride)
{
    static constexpr auto COLLECTORS = []<int... STRIDES>(std::integer_sequence<int, STRIDES...>)
    {
        return std::array<OneWordCollector, sizeof...(STRIDES)>{&CSolverSearch::CollectOneWord<STRIDES + 2>...};
    }
    (std::make_integer_sequence<int, CPackedLayout::MAX_STRIDE - 1>());
    return nStride >= 2 && nStride <= CPackedLayout::MAX_STRIDE ? COLLECTORS[nStride - 2] : nullptr;
}
