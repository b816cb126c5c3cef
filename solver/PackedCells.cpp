#include "solver/PackedCells.h"

#include <array>
#include <utility>

namespace {

// One flood per row stride, so that the shifts across rows are by a
// constant: a variable shift of a 128-bit word costs several times more.
template <int STRIDE> bool FloodByStride(CPackedCells& set, CPackedCells open, CPackedCells stop)
{
    CPackedCells cells = set;
    for (;;) {
        if (cells & stop) {
            set = cells;
            return true;
        }
        const CPackedCells next = (cells | (cells << 1) | (cells >> 1) | (cells << STRIDE) | (cells >> STRIDE)) & open;
        if (next == cells) {
            set = cells;
            return false;
        }
        cells = next;
    }
}

template <int STRIDE> int LayersByStride(CPackedCells& set, CPackedCells open, CPackedCells* layers)
{
    // Each step gains at least one cell of the word's 128.
    CPackedCells cells = set;
    int n = 0;
    layers[n++] = cells;
    for (;;) {
        const CPackedCells next = (cells | (cells << 1) | (cells >> 1) | (cells << STRIDE) | (cells >> STRIDE)) & open;
        if (next == cells) {
            set = cells;
            return n;
        }
        layers[n++] = next;
        cells = next;
    }
}

template <int STRIDE> void ToRowsByStride(CPackedCells cells, CRowBits& rows, int nInnerRows)
{
    constexpr uint32_t WIDTH = STRIDE > 1 ? (1u << (STRIDE - 1)) - 1 : 0;
    cells >>= STRIDE;
    for (int y = 1; y <= nInnerRows; ++y, cells >>= STRIDE)
        rows.r[y] = (static_cast<uint32_t>(cells) & WIDTH) << 1;
}

constexpr int MAX_STRIDE = GRID_COLS - 1; // an interior of GRID_COLS - 2 cells plus the gap

template <int... STRIDES> constexpr auto FloodTable(std::integer_sequence<int, STRIDES...>)
{
    using FloodFn = bool (*)(CPackedCells&, CPackedCells, CPackedCells);
    return std::array<FloodFn, sizeof...(STRIDES)>{&FloodByStride<STRIDES>...};
}

template <int... STRIDES> constexpr auto LayersTable(std::integer_sequence<int, STRIDES...>)
{
    using LayersFn = int (*)(CPackedCells&, CPackedCells, CPackedCells*);
    return std::array<LayersFn, sizeof...(STRIDES)>{&LayersByStride<STRIDES>...};
}

template <int... STRIDES> constexpr auto ToRowsTable(std::integer_sequence<int, STRIDES...>)
{
    using ToRowsFn = void (*)(CPackedCells, CRowBits&, int);
    return std::array<ToRowsFn, sizeof...(STRIDES)>{&ToRowsByStride<STRIDES>...};
}

constexpr auto FLOODS = FloodTable(std::make_integer_sequence<int, MAX_STRIDE + 1>());
constexpr auto LAYERS = LayersTable(std::make_integer_sequence<int, MAX_STRIDE + 1>());
constexpr auto TO_ROWS = ToRowsTable(std::make_integer_sequence<int, MAX_STRIDE + 1>());

} // namespace

CPackedLayout::CPackedLayout(int nInnerCols, int nInnerRows)
{
    if (!Fits(nInnerCols, nInnerRows) || nInnerCols + 1 > MAX_STRIDE)
        return;
    m_nStride = nInnerCols + 1;
    m_nInnerRows = nInnerRows;
    m_pFlood = FLOODS[m_nStride];
    m_pLayers = LAYERS[m_nStride];
    m_pToRows = TO_ROWS[m_nStride];
}

int CPackedLayout::LastIndexOf(CPackedCells cells) const
{
    const uint64_t high = static_cast<uint64_t>(cells >> 64), low = static_cast<uint64_t>(cells);
    if (high)
        return IndexAt(127 - __builtin_clzll(high));
    if (low)
        return IndexAt(63 - __builtin_clzll(low));
    return -1;
}

void CPackedLayout::ToRows(CPackedCells cells, CRowBits& rows) const
{
    m_pToRows(cells, rows, m_nInnerRows);
}
