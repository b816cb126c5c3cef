#pragma once
// The interior of a small map as one 128-bit word: row y's interior cells
// take the bits from y * S on, with S the interior's width plus one, so that
// one bit after each row is never part of a set and a step sideways never
// wraps into the next row, and the first S bits, a row above the interior,
// are never part of a set either: the cells round any interior cell then
// sit at or above bit 0 when a low bit stands for the wall left of row 1.
// Bit order is scan order. A flood over such a word takes a step in all four
// directions at once with four shifts, and on a small region that beats
// filling it row by row.

#include "solver/RowBits.h"

#include <cstdint>

using CPackedCells = unsigned __int128;

class CPackedLayout {
public:
    // Whether an interior of nInnerCols x nInnerRows cells fits in one word.
    static bool Fits(int nInnerCols, int nInnerRows)
    {
        return nInnerCols >= 1 && nInnerRows >= 1 && (nInnerCols + 1) * (nInnerRows + 1) <= 128;
    }
    // A layout for an interior that Fits; else one that packs nothing.
    CPackedLayout() = default;
    CPackedLayout(int nInnerCols, int nInnerRows);

    bool Packs() const { return m_pFlood != nullptr; }
    int Stride() const { return m_nStride; }
    int Pos(int x, int y) const { return y * m_nStride + (x - 1); }
    CPackedCells Bit(int x, int y) const { return CPackedCells(1) << Pos(x, y); }
    // The interior index, (x - 1) + width * (y - 1), of the cell at bit nPos.
    int IndexAt(int nPos) const { return (nPos - m_nStride) - (nPos - m_nStride) / m_nStride; }
    // The last cell of a set in scan order, as an interior index; -1 when empty.
    int LastIndexOf(CPackedCells cells) const;

    // Rows 1 to the interior's last of `rows` from `cells`; other rows untouched.
    void ToRows(CPackedCells cells, CRowBits& rows) const;

    // Grows `set` over the cells of `open` connected to it, until it holds a
    // cell of `stop` (true) or grows no more (false). The set's cells must
    // be cells of `open`.
    bool Flood(CPackedCells& set, CPackedCells open, CPackedCells stop) const { return m_pFlood(set, open, stop); }

    // The whole flood from `set`, step by step: layers[k] receives the cells
    // reached within k steps (layers[0] the set itself), so that the first
    // layer that holds a cell tells its distance from the set. Answers the
    // number of layers, at most MAX_LAYERS.
    static constexpr int MAX_LAYERS = 129;
    int FloodInLayers(CPackedCells& set, CPackedCells open, CPackedCells* layers) const
    {
        return m_pLayers(set, open, layers);
    }

private:
    using FloodFn = bool (*)(CPackedCells&, CPackedCells, CPackedCells);
    using LayersFn = int (*)(CPackedCells&, CPackedCells, CPackedCells*);
    int m_nStride = 0;
    int m_nInnerRows = 0;
    FloodFn m_pFlood = nullptr;
    LayersFn m_pLayers = nullptr;
    void (*m_pToRows)(CPackedCells, CRowBits&, int) = nullptr;
};
