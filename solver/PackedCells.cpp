/*
 * Fills the table that turns a packed word's bits back into interior indices.
 */
#include "solver/PackedCells.h"

#include "board/BoardTypes.h"

static_assert(CPackedLayout::MAX_STRIDE == GRID_COLS - 1, "an interior of GRID_COLS - 2 cells plus the gap");

CPackedLayout::CPackedLayout(int nInnerCols, int nInnerRows)
{
    // Leaves the stride 0, so Packs() answers false.
    if (!Fits(nInnerCols, nInnerRows) || nInnerCols + 1 > MAX_STRIDE)
        return;
    m_nStride = nInnerCols + 1;
    // With 3 columns the stride is 4: cell (1, 2) has bit 8, index 3.
    for (int y = 1; y <= nInnerRows; ++y)
        for (int x = 1; x <= nInnerCols; ++x)
            m_indexAtPos[Pos(x, y)] = static_cast<uint8_t>((x - 1) + nInnerCols * (y - 1));
}
