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

inline int LowestBit(CPackedCells cells)
{
    const uint64_t low = static_cast<uint64_t>(cells);
    return low ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<uint64_t>(cells >> 64));
}

// The ring table's answer for T at bit nPos, F its side neighbour nSide,
// from the free cells shifted up by one bit: the block's first cell, above T
// and to its left, is then bit nPos - S of the shifted word, never below
// bit 0, and the block's three rows are bits 0 to 2, S to S + 2 and 2 S to
// 2 S + 2 from there.
template <int S> inline bool RingJoinedInWord(CPackedCells freeUp, int nPos, int nSide)
{
    const uint64_t w = static_cast<uint64_t>(freeUp >> (nPos - S));
    unsigned block = static_cast<unsigned>((w & 7u) | (((w >> S) & 5u) << 3) | (((w >> (2 * S)) & 7u) << 6));
    block |= 1u << SIDE_BITS[nSide];
    return RING_JOINS[block * 4 + nSide] != 0;
}

// One expanded state in one word: its free cells, its region flooded step by
// step from the region's cell, and the pockets its pushes open.
template <int S> class COneWordState {
public:
    COneWordState(const CPackedLayout& layout, const CPackedCells* bitOf, CPackedCells free, CPackedCells seed)
        : m_layout(layout), m_bitOf(bitOf), m_free(free)
    {
        m_region = seed;
        m_nLayers = PackedFloodInLayers<S>(m_region, free, m_layers);
        m_nRegionLast = LastOf(m_region);
        m_bLayersFromLast = seed == bitOf[m_nRegionLast];
        m_outside = free & ~m_region;
        m_nOutsideLast = LastOf(m_outside);
        m_freeUp = free << 1;
    }

    CPackedCells Region() const { return m_region; }
    int RegionLast() const { return m_nRegionLast; }
    int OutsideLast() const { return m_nOutsideLast; }
    int LastOf(CPackedCells cells) const { return m_layout.LastIndexOf(cells); }
    // Whether a box on T (bit nPos) parts nothing round T, F its side nSide.
    bool RingJoined(int nPos, int nSide) const { return RingJoinedInWord<S>(m_freeUp, nPos, nSide); }

    // What the region keeps of itself for the keeper on F with a box on T,
    // when T is a region cell the ring cannot settle: all of it, up to its
    // last cell besides T (nRest), or a share of it. A step never changes the
    // distance from the region's cell by more than one, so a region cell
    // beside F no farther from it than T still reaches it by a shortest way
    // down, which never meets T. Else a way from F to the region's cell that
    // avoids T first comes down to T's distance somewhere else: only the
    // cells farther than that are flooded, until one at T's distance is.
    __attribute__((noinline)) int Share(CPackedCells from, int nKeeper, CPackedCells cut, int nRest) const
    {
        if (m_bLayersFromLast && nRest == m_nRegionLast) {
            const CPackedCells starts = PackedBeside<S>(from) & m_region & ~cut;
            // The first step that reaches a start or T: the last step
            // holds T.
            const CPackedCells either = starts | cut;
            const CPackedCells* first = m_layers;
            while (!(*first & either))
                ++first;
            if (*first & starts)
                return nRest;
            const CPackedCells nearer = first > m_layers ? first[-1] : 0;
            CPackedCells piece = starts | from;
            if (PackedFlood<S>(piece, (m_region & ~nearer & ~cut) | from, *first & ~nearer & ~cut))
                return nRest;
            return LastOf(piece);
        }
        CPackedCells piece = from | m_bitOf[nKeeper];
        if (PackedFlood<S>(piece, (m_region & ~cut) | from, m_bitOf[nRest]))
            return nRest;
        return LastOf(piece);
    }

    // nLast, what F keeps of the region, grown by the pockets beside F (T
    // left aside), each flooded the first time a push of this state opens
    // it. A pocket that holds T too keeps its cells when the ring round T
    // stays joined; else the new region is flooded whole.
    __attribute__((noinline)) int WithPockets(CPackedCells from, int nKeeper, CPackedCells to, int nTo, int nToPos,
                                              int nSide, int nLast)
    {
        for (CPackedCells beside = PackedBeside<S>(from) & m_outside & ~to; beside != 0;) {
            const int p = PocketOf(CPackedCells(1) << LowestBit(beside));
            beside &= ~m_pockets[p];
            if (!(m_pockets[p] & to)) {
                nLast = std::max(nLast, m_pocketLasts[p]);
            } else if (RingJoined(nToPos, nSide)) {
                nLast = std::max(nLast, m_pocketLasts[p] != nTo ? m_pocketLasts[p] : LastOf(m_pockets[p] & ~to));
            } else {
                CPackedCells reach = from | m_bitOf[nKeeper];
                PackedFlood<S>(reach, (m_free & ~to) | from, 0);
                return LastOf(reach);
            }
        }
        return nLast;
    }

private:
    int PocketOf(CPackedCells cell)
    {
        if (m_pocketed & cell) {
            for (int p = 0; p < m_nPockets; ++p)
                if (m_pockets[p] & cell)
                    return p;
        }
        CPackedCells& pocket = m_pockets[m_nPockets];
        pocket = cell;
        PackedFlood<S>(pocket, m_free, 0);
        m_pocketLasts[m_nPockets] = LastOf(pocket);
        m_pocketed |= pocket;
        return m_nPockets++;
    }

    const CPackedLayout& m_layout;
    const CPackedCells* m_bitOf;
    CPackedCells m_free, m_region, m_outside, m_freeUp;
    int m_nRegionLast, m_nOutsideLast;
    bool m_bLayersFromLast;
    CPackedCells m_layers[CPackedLayout::MAX_LAYERS];
    int m_nLayers;
    CPackedCells m_pockets[MAP_CELLS / 2];
    int m_pocketLasts[MAP_CELLS / 2];
    int m_nPockets = 0;
    CPackedCells m_pocketed = 0;
};

} // namespace

template <int S>
int CSolverSearch::CollectOneWord(const uint8_t* pParent, const CSolverCommand& command, uint32_t nStops, int* boxes,
                                  int* tos, int* lasts, bool& bStopped) const
{
    const int nBoxes = m_nBoxes;
    const int nSeed = pParent[nBoxes];
    if (nSeed >= m_map.nInterior || !(m_map.openPacked & m_map.packedOfIndex[nSeed]))
        return -1;
    const CPackedCells* bitOf = m_map.packedOfIndex;

    // The region grows from its cell, which stands for the keeper (the
    // cell's own content does not count).
    const CPackedCells seed = bitOf[nSeed];
    CPackedCells boxCells = 0;
    for (int k = 0; k < nBoxes; ++k)
        boxCells |= bitOf[pParent[k]];
    boxCells &= ~seed;
    COneWordState<S> state(m_map.packed, bitOf, m_map.openPacked & ~boxCells, seed);
    const CPackedCells region = state.Region();

    // Every push, in the order of the boxes and then of the directions: a
    // cell a box may take ahead, a region cell behind. The direction waits
    // in `lasts` for the last cell.
    int nPushes = 0;
    {
        const CPackedCells mayGo = m_map.mayGoPacked & ~boxCells;
        const CPackedCells pushable[4] = {(mayGo >> 1) & (region << 1), (mayGo << S) & (region >> S),
                                          (mayGo << 1) & (region >> 1), (mayGo >> S) & (region << S)};
        const CPackedCells anyPushable = pushable[0] | pushable[1] | pushable[2] | pushable[3];
        const int steps[4] = {1, -m_nInnerCols, -1, m_nInnerCols};
        // Written whether or not the push is there, and counted when it is:
        // which pushes are there is as good as random to the processor.
        for (int k = 0; k < nBoxes; ++k) {
            const CPackedCells from = bitOf[pParent[k]];
            if (!(anyPushable & from))
                continue;
            for (int d = 0; d < 4; ++d) {
                boxes[nPushes] = k;
                tos[nPushes] = pParent[k] + steps[d];
                lasts[nPushes] = d;
                nPushes += (pushable[d] & from) != 0;
            }
        }
    }

    // Then each push's new region's last cell, the command looked at before each.
    const int nRegionLast = state.RegionLast(), nOutsideLast = state.OutsideLast();
    for (int i = 0; i < nPushes; ++i) {
        if (command.StoppedSince(nStops)) {
            bStopped = true;
            return i;
        }
        const int nBox = pParent[boxes[i]], nTo = tos[i], d = lasts[i];
        const int nKeeper = 2 * nBox - nTo;
        const CPackedCells to = bitOf[nTo];
        int nLast;
        if (!(region & to)) {
            nLast = std::max(nBox, nRegionLast);
        } else {
            const int nRest = nTo == nRegionLast ? state.LastOf(region & ~to) : nRegionLast;
            if (nRest <= nBox)
                nLast = nBox;
            else if (state.RingJoined(m_map.packedPosOfIndex[nTo], d ^ 2))
                nLast = nRest;
            else
                nLast = std::max(nBox, state.Share(bitOf[nBox], nKeeper, to, nRest));
        }
        // Then the pockets beside F, unless no cell outside the region
        // comes after what F has already.
        if (nOutsideLast > nLast)
            nLast = state.WithPockets(bitOf[nBox], nKeeper, to, nTo, m_map.packedPosOfIndex[nTo], d ^ 2, nLast);
        lasts[i] = nLast;
    }
    return nPushes;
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
