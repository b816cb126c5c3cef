#pragma once
// What the free cells of the 3 x 3 block round a box's new cell T tell of
// the pieces a box on T leaves: a table by block and by the side the box
// came from, built when the program is compiled.

#include <array>
#include <cstdint>

// Where the four side neighbours of a block's middle cell sit in the block
// (bit 3 * row + column), in the order of the direction table.
inline constexpr int SIDE_BITS[4] = {5, 1, 3, 7};

// What the free cells of a 3 x 3 block tell of its middle cell T, by block
// (its bits as above, T's own bit ignored) and by which side neighbour is F,
// the cell the push frees. Bit 0: every free side neighbour of T is joined to
// the others along the ring of the other eight cells, so a box on T parts
// nothing. Bit 1: the side neighbours other than F are all joined to one
// another along the ring, and none of them to F. That is enough too for the
// piece of free cells that holds T and a cell beside F (the keeper's own
// region, or a pocket the push opens): within the piece that cell reached T
// with a last step from one of those side neighbours (not from F, where the
// box stood), so they all still meet F round the other way.
inline constexpr std::array<uint8_t, 512 * 4> RING_JOINS = [] {
    std::array<uint8_t, 512 * 4> table{};
    constexpr int RING[8] = {0, 1, 2, 5, 8, 7, 6, 3}; // round the middle, each beside the next
    for (int block = 0; block < 512; ++block) {
        // Label the ring's arcs of free cells, starting after a cell that is
        // not free (all eight free: one arc).
        auto isFree = [&](int k) { return ((block >> RING[k]) & 1) != 0; };
        int arcAt[9] = {}; // by block bit
        int nStart = -1;
        for (int k = 0; k < 8; ++k)
            if (!isFree(k))
                nStart = k;
        if (nStart < 0) {
            for (int k = 0; k < 8; ++k)
                arcAt[RING[k]] = 1;
        } else {
            int nArcs = 0;
            for (int n = 1; n <= 8; ++n) {
                const int k = (nStart + n) % 8;
                const int before = (k + 7) % 8;
                if (isFree(k))
                    arcAt[RING[k]] = isFree(before) && before != nStart ? arcAt[RING[before]] : ++nArcs;
            }
        }
        for (int nF = 0; nF < 4; ++nF) {
            const int fArc = arcAt[SIDE_BITS[nF]];
            bool bOneArc = true;
            int nOtherArc = 0;
            bool bOthersApart = true;
            for (int s = 0; s < 4; ++s) {
                const int arc = arcAt[SIDE_BITS[s]];
                if (arc == 0)
                    continue;
                if (arc != fArc && fArc != 0)
                    bOneArc = false;
                if (s == nF)
                    continue;
                if (arc == fArc || (nOtherArc != 0 && arc != nOtherArc))
                    bOthersApart = false;
                nOtherArc = arc;
            }
            table[block * 4 + nF] = static_cast<uint8_t>((bOneArc ? 1 : 0) | (bOthersApart ? 2 : 0));
        }
    }
    return table;
}();

// The block round (x, y) from rows of free cells (bit 3 * row + column, the
// middle's bit clear), with F, the side neighbour nSide, counted free: true
// when a box on the middle parts nothing there.
inline bool RingStaysJoined(const uint32_t* free, int x, int y, int nSide)
{
    unsigned block =
        ((free[y - 1] >> (x - 1)) & 7u) | (((free[y] >> (x - 1)) & 5u) << 3) | (((free[y + 1] >> (x - 1)) & 7u) << 6);
    block |= 1u << SIDE_BITS[nSide];
    return RING_JOINS[block * 4 + nSide] != 0;
}
