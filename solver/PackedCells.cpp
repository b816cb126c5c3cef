#include "solver/PackedCells.h"

#include "board/BoardTypes.h"

static_assert(CPackedLayout::MAX_STRIDE == GRID_COLS - 1, "an interior of GRID_COLS - 2 cells plus the gap");

CPackedLayout::CPackedLayout(int nInnerCols, int nInnerRows)
{
    if (Fits(nInnerCols, nInnerRows) && nInnerCols + 1 <= MAX_STRIDE)
        m_nStride = nInnerCols + 1;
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
