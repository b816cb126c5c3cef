#include "solver/SolverSearch.h"

#include <algorithm>
#include <cstring>
#include <new>

CSolverSearch::CSolverSearch(const CSolverInput& input, CSolverVariant variant, uint32_t nMaxStates,
                             char (*pGrid)[GRID_ROWS])
    : m_map(input), m_variant(variant), m_grid(pGrid ? pGrid : m_ownGrid)
{
    m_nMaxStates = std::clamp<uint32_t>(nMaxStates, 1, SOLVER_MAX_STATES);

    // The dimension fields.
    m_nLastCol = static_cast<uint8_t>(std::max(m_map.nCols - 1, 0));
    m_nLastRow = static_cast<uint8_t>(std::max(m_map.nRows - 1, 0));
    m_nInnerCols = static_cast<uint8_t>(m_map.nInnerCols);
    m_nInnerRows = static_cast<uint8_t>(m_map.nInnerRows);

    // The grid starts as a copy of the object layer, rows outside, columns inside.
    for (int y = 0; y < m_map.nRows; ++y)
        for (int x = 0; x < m_map.nCols; ++x)
            m_grid[x][y] = input.objects[x][y];

    // States hold the boxes that stand in the interior: in a closed map, all of them.
    m_nBoxes = 0;
    for (int i = 0; i < m_map.nInterior; ++i)
        if (GridCells()[m_map.cellOfIndex[i]] == CELL_BOX)
            ++m_nBoxes;
    m_nStateSize = static_cast<size_t>(m_nBoxes) + 5;
}

bool CSolverSearch::InitSolver()
{
    ReleasePool();
    if (!m_pBatch) {
        m_pBatch.reset(new (std::nothrow) uint8_t[BATCHES * BatchBytes()]);
        if (!m_pBatch)
            return false;
    }
    // The pool, in a mapping of zeros of its own; the index's table follows
    // once the first flood has shown where the keeper can go.
    m_pPool = m_poolMemory.Map(static_cast<size_t>(m_nMaxStates) * m_nStateSize + KEY_SPARE, false);
    if (!m_pPool)
        return false;
    m_nCursor = 0;
    m_nNext = 1;

    uint8_t* pFirst = m_pPool;
    const char* g = GridCells();
    int k = 0;
    for (int i = 0; i < m_map.nInterior; ++i)
        if (g[m_map.cellOfIndex[i]] == CELL_BOX)
            pFirst[k++] = static_cast<uint8_t>(i);

    FloodKeeperRegion();

    // The first state takes the region's first cell in scan order; with no
    // keeper inside, the byte keeps the pool's zero.
    m_bKeeperInside = false;
    for (int i = 0; i < m_map.nInterior; ++i) {
        if (g[m_map.cellOfIndex[i]] == GRID_REGION) {
            pFirst[m_nBoxes] = static_cast<uint8_t>(i);
            m_bKeeperInside = true;
            break;
        }
    }

    // A keeper mark that the object layer left in the map's outermost column
    // stays there through every rebuild, which leaves those columns alone.
    m_nEdgeSeeds = 0;
    for (int y = 1; y <= m_map.nRows - 2 && m_map.nCols >= 3; ++y) {
        if (m_grid[0][y] == GRID_REGION)
            m_edgeSeeds[m_nEdgeSeeds++] = static_cast<uint16_t>(CellOf(1, y));
        if (m_grid[m_map.nCols - 1][y] == GRID_REGION)
            m_edgeSeeds[m_nEdgeSeeds++] = static_cast<uint16_t>(CellOf(m_map.nCols - 2, y));
    }
    m_pCollectOneWord = ExpandsInOneWord() && m_map.packed.Packs() && m_nEdgeSeeds == 0
                            ? OneWordCollectorFor(m_map.packed.Stride())
                            : nullptr;

    if (m_bHashIndex) {
        // Every slot of the table is as likely to be written as any other,
        // so its pages are made resident at once rather than one fault at a
        // time; a small map has a small table.
        const uint32_t nSlots = CStateIndex::SlotsFor(std::min(m_nMaxStates, KeyBound()));
        uint8_t* pTable = nSlots ? m_indexMemory.Map(sizeof(uint32_t) * nSlots, true) : nullptr;
        if (!pTable) {
            ReleasePool();
            return false;
        }
        m_index.Attach(reinterpret_cast<uint32_t*>(pTable), nSlots, m_pPool, m_nStateSize, KeySize());
        m_index.FindOrAdd(0);
    }
    return true;
}

void CSolverSearch::ReleasePool()
{
    m_index.Detach();
    m_indexMemory.Release();
    m_poolMemory.Release();
    m_pPool = nullptr;
}

uint32_t CSolverSearch::KeyBound() const
{
    // A key is a set of box cells and one cell of the keeper's region. The
    // keeper never leaves the cells it reaches when boxes are no obstacle;
    // a box stands where it stood at first or where a push from there can
    // put it. A keeper mark on the map's edge spreads in at every flood, so
    // those maps take the whole pool's count.
    if (m_nEdgeSeeds > 0 || m_nBoxes > 255)
        return m_nMaxStates;
    const char* g = GridCells();
    CRowBits open, reach, boxCells;
    for (int i = 0; i < m_map.nInterior; ++i) {
        const int c = m_map.cellOfIndex[i];
        const int x = c / GRID_ROWS, y = c % GRID_ROWS;
        if (m_map.bOpen[c])
            open.Set(x, y);
        if (g[c] == GRID_REGION)
            reach.Set(x, y);
        if (g[c] == CELL_BOX)
            boxCells.Set(x, y);
    }
    FloodRows(reach, open, 1, m_map.nRows - 2);
    int nKeeperCells = 0, nBoxCells = 0;
    for (int i = 0; i < m_map.nInterior; ++i) {
        const int c = m_map.cellOfIndex[i];
        const int x = c / GRID_ROWS, y = c % GRID_ROWS;
        nKeeperCells += reach.Has(x, y);
        nBoxCells += boxCells.Has(x, y) || (reach.Has(x, y) && m_map.bBoxMayGo[c]);
    }
    // Box placements: nBoxCells choose m_nBoxes, stopped once past the pool.
    double placements = 1;
    for (int k = 0; k < m_nBoxes && placements <= m_nMaxStates; ++k)
        placements = placements * (nBoxCells - k) / (k + 1);
    const double keys = placements * std::max(nKeeperCells, 1);
    return keys >= m_nMaxStates ? m_nMaxStates : static_cast<uint32_t>(keys) + 1;
}

int64_t CSolverSearch::LinkOf(const uint8_t* pState) const
{
    uint32_t nLink;
    std::memcpy(&nLink, pState + m_nBoxes + 1, 4);
    return nLink == 0 ? -1 : static_cast<int64_t>(nLink) - 1;
}

void CSolverSearch::SetLink(uint8_t* pState, int64_t nSlot)
{
    const uint32_t nLink = nSlot < 0 ? 0 : static_cast<uint32_t>(nSlot + 1);
    std::memcpy(pState + m_nBoxes + 1, &nLink, 4);
}

bool CSolverSearch::IsGoal(const uint8_t* pState) const
{
    for (int k = 0; k < m_nBoxes; ++k)
        if (!m_map.bTarget[pState[k]])
            return false;
    return true;
}

bool CSolverSearch::IsKnownByScan() const
{
    const uint8_t* pCandidate = State(m_nNext);
    const size_t nKey = KeySize();
    for (uint32_t s = 0; s < m_nNext; ++s)
        if (std::memcmp(State(s), pCandidate, nKey) == 0)
            return true;
    return false;
}

ESearchEnd CSolverSearch::SearchPushes(const CSolverCommand& command, uint32_t nStops)
{
    if (!m_pPool)
        return ESearchEnd::NO_MEMORY;
    if (IsGoal(State(m_nNext - 1)))
        return ESearchEnd::ALREADY_SOLVED;
    // A keeper with no room inside the walls (no catalogue map has one) pushes
    // nothing: the first state is expanded without a push.
    if (!m_bKeeperInside) {
        m_nCursor = m_nNext;
        return ESearchEnd::NO_SOLUTION;
    }
    return SearchForm(command, nStops);
}
