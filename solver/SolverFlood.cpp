// The keeper-region floods on the work grid and the decoding of a state onto it.
#include "solver/SolverSearch.h"

void CSolverSearch::SweepFlood(char mark)
{
    if (m_nCols < 3 || m_nRows < 3)
        return;
    char(*g)[GRID_ROWS] = m_grid;
    // Open: not a wall, and free (or, for the '%' mark, in the old region).
    auto spread = [&](int x, int y) {
        const char v = g[x][y];
        if (m_floor[x][y] == CELL_WALL || !(v == 0 || (mark == GRID_PUSHED && v == GRID_REGION)))
            return false;
        if (g[x + 1][y] != mark && g[x - 1][y] != mark && g[x][y + 1] != mark && g[x][y - 1] != mark)
            return false;
        g[x][y] = mark;
        return true;
    };
    // A forward sweep carries a mark any distance right and down, the backward
    // one (columns outside, rows inside) left and up; they alternate until one
    // of them marks nothing.
    for (;;) {
        bool bChanged = false;
        for (int y = 1; y <= m_nRows - 2; ++y)
            for (int x = 1; x <= m_nCols - 2; ++x)
                bChanged |= spread(x, y);
        if (!bChanged)
            return;
        bChanged = false;
        for (int x = m_nCols - 2; x >= 1; --x)
            for (int y = m_nRows - 2; y >= 1; --y)
                bChanged |= spread(x, y);
        if (!bChanged)
            return;
    }
}

void CSolverSearch::FloodFromMarks(char mark)
{
    // The same cells as the sweeps mark, visited once each: every marked
    // interior cell spreads the mark, and so does a mark on the map's edge
    // into the open cell beside it.
    char* g = GridCells();
    auto open = [&](int c) { return m_bOpen[c] && (g[c] == 0 || (mark == GRID_PUSHED && g[c] == GRID_REGION)); };
    int n = 0;
    for (int i = 0; i < m_nInterior; ++i) {
        const int c = m_cellOfIndex[i];
        if (g[c] == mark) {
            m_queue[n++] = static_cast<uint16_t>(c);
            continue;
        }
        if (!open(c))
            continue;
        for (const int step : {GRID_ROWS, -1, -GRID_ROWS, 1}) {
            if (m_indexOfCell[c + step] < 0 && g[c + step] == mark) {
                g[c] = mark;
                m_queue[n++] = static_cast<uint16_t>(c);
                break;
            }
        }
    }
    for (int q = 0; q < n; ++q) {
        for (const int step : {GRID_ROWS, -1, -GRID_ROWS, 1}) {
            const int nb = m_queue[q] + step;
            if (open(nb)) {
                g[nb] = mark;
                m_queue[n++] = static_cast<uint16_t>(nb);
            }
        }
    }
}

void CSolverSearch::FloodKeeperRegion()
{
    if (m_variant.RegionFlood())
        FloodFromMarks(GRID_REGION);
    else
        SweepFlood(GRID_REGION);
}

void CSolverSearch::RebuildSolverGrid(const uint8_t* pState)
{
    // Columns 1 to m_nCols - 2, all sixteen rows; the outermost columns keep
    // what the object layer put there.
    for (int x = 1; x <= m_nCols - 2; ++x)
        for (int y = 0; y < GRID_ROWS; ++y)
            m_grid[x][y] = 0;
    for (int k = 0; k < m_nBoxes; ++k)
        if (pState[k] < m_nInterior)
            GridCells()[m_cellOfIndex[pState[k]]] = CELL_BOX;
    if (pState[m_nBoxes] < m_nInterior)
        GridCells()[m_cellOfIndex[pState[m_nBoxes]]] = GRID_REGION;
    FloodKeeperRegion();
}

void CSolverSearch::WriteChildState()
{
    if (m_variant.RegionFlood())
        FloodFromMarks(GRID_PUSHED);
    else
        SweepFlood(GRID_PUSHED);

    uint8_t* pCandidate = m_pPool + static_cast<size_t>(m_nNext) * m_nStateSize;
    const char* g = GridCells();
    uint8_t nRegion = 1;
    int k = 0;
    for (int i = 0; i < m_nInterior; ++i) {
        const char v = g[m_cellOfIndex[i]];
        if (v == CELL_BOX && k < m_nBoxes)
            pCandidate[k++] = static_cast<uint8_t>(i);
        else if (v == GRID_PUSHED)
            nRegion = static_cast<uint8_t>(i);
    }
    pCandidate[m_nBoxes] = nRegion;
    SetLink(pCandidate, m_nCursor);
}
