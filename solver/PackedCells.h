#pragma once
// The interior of a small map as one 128-bit word: row y's interior cells
// take the bits from y * S on, with S the interior's width plus one, so that
// one bit after each row is never part of a set and a step sideways never
// wraps into the next row, and the first S bits, a row above the interior,
// are never part of a set either: the cells round any interior cell then
// sit at or above bit 0 when a low bit stands for the wall left of row 1.
// Bit order is scan order. A flood over such a word takes a step in all four
// directions at once with four shifts, and on a small region that beats
// filling it row by row. The floods come per row stride S, so that the
// shifts across rows are by a constant: a variable shift of a 128-bit word
// costs several times more.

#include <cstdint>

using CPackedCells = unsigned __int128;

class CPackedLayout {
public:
    // Whether an interior of nInnerCols x nInnerRows cells fits in one word.
    static bool Fits(int nInnerCols, int nInnerRows)
    {
        return nInnerCols >= 1 && nInnerRows >= 1 && (nInnerCols + 1) * (nInnerRows + 1) <= 128;
    }
    // The widest row stride there is: the widest interior plus its gap.
    static constexpr int MAX_STRIDE = 19;
    // A layout for an interior that Fits; else one that packs nothing.
    CPackedLayout() = default;
    CPackedLayout(int nInnerCols, int nInnerRows);

    bool Packs() const { return m_nStride > 0; }
    int Stride() const { return m_nStride; }
    int Pos(int x, int y) const { return y * m_nStride + (x - 1); }
    CPackedCells Bit(int x, int y) const { return CPackedCells(1) << Pos(x, y); }
    // The last cell of a set in scan order, as an interior index, (x - 1) +
    // width * (y - 1); -1 when empty.
    int LastIndexOf(CPackedCells cells) const
    {
        const uint64_t high = static_cast<uint64_t>(cells >> 64), low = static_cast<uint64_t>(cells);
        if (high)
            return m_indexAtPos[127 - __builtin_clzll(high)];
        if (low)
            return m_indexAtPos[63 - __builtin_clzll(low)];
        return -1;
    }

    // A flood from one cell gains at least one of the word's 128 cells a step.
    static constexpr int MAX_LAYERS = 129;

private:
    int m_nStride = 0;
    uint8_t m_indexAtPos[128] = {}; // by bit, the interior index of its cell
};

// The cells beside the cells of a set, in all four directions, for row stride S.
template <int S> inline CPackedCells PackedBeside(CPackedCells cells)
{
    return (cells << 1) | (cells >> 1) | (cells << S) | (cells >> S);
}

// Grows `set` over the cells of `open` connected to it, until it holds a
// cell of `stop` (true) or grows no more (false). The set's cells must be
// cells of `open`.
template <int S> inline bool PackedFlood(CPackedCells& set, CPackedCells open, CPackedCells stop)
{
    CPackedCells cells = set;
    for (;;) {
        if (cells & stop) {
            set = cells;
            return true;
        }
        const CPackedCells next = (cells | PackedBeside<S>(cells)) & open;
        if (next == cells) {
            set = cells;
            return false;
        }
        cells = next;
    }
}

// The whole flood from `set`, step by step: layers[k] receives the cells
// reached within k steps (layers[0] the set itself), so that the first layer
// that holds a cell tells its distance from the set. Answers the number of
// layers, at most MAX_LAYERS.
template <int S> inline int PackedFloodInLayers(CPackedCells& set, CPackedCells open, CPackedCells* layers)
{
    CPackedCells cells = set;
    int n = 0;
    layers[n++] = cells;
    for (;;) {
        const CPackedCells next = (cells | PackedBeside<S>(cells)) & open;
        if (next == cells) {
            set = cells;
            return n;
        }
        layers[n++] = next;
        cells = next;
    }
}
