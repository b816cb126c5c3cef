// The keeper-region flood on the work grid and the decoding of a state onto it.
#include "solver/SolverSearch.h"

void CSolverSearch::FloodFromMarks(char mark)
{
    // The same cells as the sweeps mark, visited once each: every marked
    // interior cell spreads the mark, and so does a mark on the map's edge
    // into the open cell beside it.
    char* g = GridCells();
    auto open = [&](int c) { return m_map.bOpen[c] && (g[c] == 0 || (mark == GRID_PUSHED && g[c] == GRID_REGION)); };
    int n = 0;
    for (int i = 0; i < m_map.nInterior; ++i) {
        const int c = m_map.cellOfIndex[i];
        if (g[c] == mark) {
            m_queue[n++] = static_cast<uint16_t>(c);
            continue;
        }
        if (!open(c))
            continue;
        for (const int step : {GRID_ROWS, -1, -GRID_ROWS, 1}) {
            if (m_map.indexOfCell[c + step] < 0 && g[c + step] == mark) {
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

void CSolverSearch::RebuildSolverGrid(const uint8_t* pState)
{
    // Columns 1 to m_map.nCols - 2, all sixteen rows; the outermost columns keep
    // what the object layer put there.
    for (int x = 1; x <= m_map.nCols - 2; ++x)
        for (int y = 0; y < GRID_ROWS; ++y)
            m_grid[x][y] = 0;
    for (int k = 0; k < m_nBoxes; ++k)
        if (pState[k] < m_map.nInterior)
            GridCells()[m_map.cellOfIndex[pState[k]]] = CELL_BOX;
    if (pState[m_nBoxes] < m_map.nInterior)
        GridCells()[m_map.cellOfIndex[pState[m_nBoxes]]] = GRID_REGION;
    FloodKeeperRegion();
}
