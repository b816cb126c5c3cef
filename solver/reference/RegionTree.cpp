// The region-tree variant's keeper regions. A pushed state only needs the largest
// interior index of its new region, and one push changes a region in a small
// way: the keeper steps onto the cell the box left (nFrom), the box takes one
// cell (nTo). So the expansion of a state floods its region once, depth first,
// and keeps the region's tree: which cells hang on which, and which cells
// would part the region if a box stood on them. Every push from the state then
// reads its new region's largest index off that tree, without a flood.
#include "solver/reference/ReferenceSearch.h"

#include <algorithm>

namespace {

constexpr int STEPS[4] = {GRID_ROWS, -1, -GRID_ROWS, 1}; // right, up, left, down in cell numbers

} // namespace

uint32_t CReferenceSearch::NextStamp()
{
    if (++m_nStamp == 0) {
        std::fill(std::begin(m_visit), std::end(m_visit), 0u);
        m_nStamp = 1;
    }
    return m_nStamp;
}

void CReferenceSearch::RegionTree(int nRoot)
{
    m_nRegionCells = 0;
    m_disc[nRoot] = m_low[nRoot] = 0;
    m_parent[nRoot] = -1;
    m_subMax[nRoot] = m_indexAt[0] = m_map.indexOfCell[nRoot];
    m_nRegionCells = 1;
    RegionTreeVisit(nRoot);

    // The largest index before and after each place in visiting order.
    const int n = m_nRegionCells;
    int16_t nMax = -1;
    for (int k = 0; k < n; ++k)
        m_maxBefore[k] = nMax = std::max(nMax, m_indexAt[k]);
    m_nRegionLast = nMax;
    nMax = -1;
    m_maxFrom[n] = -1;
    for (int k = n - 1; k >= 0; --k)
        m_maxFrom[k] = nMax = std::max(nMax, m_indexAt[k]);
}

void CReferenceSearch::RegionTreeVisit(int v)
{
    // Depth first, marking the region as it goes (at most 252 cells deep).
    for (const int step : STEPS) {
        const int nb = v + step;
        const char c = m_treeGrid[nb];
        if (c == 0) {
            m_treeGrid[nb] = GRID_REGION;
            const int16_t nPlace = static_cast<int16_t>(m_nRegionCells++);
            m_disc[nb] = m_low[nb] = nPlace;
            m_parent[nb] = static_cast<int16_t>(v);
            m_subMax[nb] = m_indexAt[nPlace] = m_map.indexOfCell[nb];
            RegionTreeVisit(nb);
            m_low[v] = std::min(m_low[v], m_low[nb]);
            m_subMax[v] = std::max(m_subMax[v], m_subMax[nb]);
        } else if (c == GRID_REGION && nb != m_parent[v]) {
            m_low[v] = std::min(m_low[v], m_disc[nb]);
        }
    }
    m_subEnd[v] = static_cast<int16_t>(m_nRegionCells);
}

void CReferenceSearch::RegionFlood(int nSeed)
{
    // Breadth first from the seed and from the cells beside a keeper mark on
    // the map's edge; no tree. Only for the maps that need the edge seeds.
    int n = 0;
    if (nSeed >= 0)
        m_queue[n++] = static_cast<uint16_t>(nSeed);
    for (int s = 0; s < m_nEdgeSeeds; ++s) {
        const int c = m_edgeSeeds[s];
        if (m_treeGrid[c] == 0) {
            m_treeGrid[c] = GRID_REGION;
            m_queue[n++] = static_cast<uint16_t>(c);
        }
    }
    int nLast = -1;
    for (int q = 0; q < n; ++q) {
        const int c = m_queue[q];
        nLast = std::max<int>(nLast, m_map.indexOfCell[c]);
        for (const int step : STEPS) {
            const int nb = c + step;
            if (m_treeGrid[nb] == 0) {
                m_treeGrid[nb] = GRID_REGION;
                m_queue[n++] = static_cast<uint16_t>(nb);
            }
        }
    }
    m_nRegionLast = nLast;
}

int CReferenceSearch::LastIndexOfRegionWithout(int nTo, int nFrom) const
{
    // Without nTo the region falls into pieces: the subtree of each child of
    // nTo that reaches no cell above nTo by a side edge, and the rest. The
    // keeper on nFrom gets every piece that touches nFrom.
    const char* f = m_treeGrid;
    const int dTo = m_disc[nTo], endTo = m_subEnd[nTo];
    int children[4], nChildren = 0;
    for (const int step : STEPS) {
        const int c = nTo + step;
        if (f[c] == GRID_REGION && m_parent[c] == nTo)
            children[nChildren++] = c;
    }
    auto apart = [&](int c) { return m_low[c] >= dTo; };

    int nLast = -1;
    bool bRestTaken = false;
    unsigned taken = 0;
    for (const int step : STEPS) {
        const int u = nFrom + step;
        if (u == nTo || f[u] != GRID_REGION)
            continue;
        int nPiece = -1; // the rest
        if (m_disc[u] > dTo && m_disc[u] < endTo) {
            for (int i = 0; i < nChildren; ++i) {
                const int c = children[i];
                if (m_disc[c] <= m_disc[u] && m_disc[u] < m_subEnd[c]) {
                    if (apart(c))
                        nPiece = i;
                    break;
                }
            }
        }
        if (nPiece >= 0) {
            if (!(taken & (1u << nPiece))) {
                taken |= 1u << nPiece;
                nLast = std::max<int>(nLast, m_subMax[children[nPiece]]);
            }
        } else if (!bRestTaken) {
            bRestTaken = true;
            if (dTo > 0)
                nLast = std::max<int>(nLast, m_maxBefore[dTo - 1]);
            nLast = std::max<int>(nLast, m_maxFrom[endTo]);
            for (int i = 0; i < nChildren; ++i)
                if (!apart(children[i]))
                    nLast = std::max<int>(nLast, m_subMax[children[i]]);
        }
    }
    return nLast;
}

int CReferenceSearch::LastIndexOfFreedPockets(int nFrom, int nTo)
{
    // Free cells outside the region that the freed cell nFrom opens up; no
    // region cell touches them, so there are seldom any.
    const char* f = m_treeGrid;
    int n = 0;
    for (const int step : STEPS) {
        const int c = nFrom + step;
        if (c != nTo && f[c] == 0)
            m_queue[n++] = static_cast<uint16_t>(c);
    }
    if (n == 0)
        return -1;
    const uint32_t stamp = NextStamp();
    m_visit[nTo] = stamp;
    m_visit[nFrom] = stamp;
    for (int q = 0; q < n; ++q)
        m_visit[m_queue[q]] = stamp;
    int nLast = -1;
    for (int q = 0; q < n; ++q) {
        const int c = m_queue[q];
        nLast = std::max<int>(nLast, m_map.indexOfCell[c]);
        for (const int step : STEPS) {
            const int nb = c + step;
            if (m_visit[nb] != stamp && f[nb] == 0) {
                m_visit[nb] = stamp;
                m_queue[n++] = static_cast<uint16_t>(nb);
            }
        }
    }
    return nLast;
}

int CReferenceSearch::LastIndexByFlood(int nFrom, int nTo, int nKeeper)
{
    // The whole new region: from the cell the box left and the keeper's cell
    // over every cell that is neither a wall nor a box.
    char* f = m_treeGrid;
    const char nOldTo = f[nTo];
    f[nTo] = CELL_BOX;
    f[nFrom] = 0;
    const uint32_t stamp = NextStamp();
    m_visit[nFrom] = stamp;
    m_visit[nKeeper] = stamp;
    m_queue[0] = static_cast<uint16_t>(nFrom);
    m_queue[1] = static_cast<uint16_t>(nKeeper);
    int n = 2;
    int nLast = std::max(m_map.indexOfCell[nFrom], m_map.indexOfCell[nKeeper]);
    for (int q = 0; q < n; ++q) {
        const int c = m_queue[q];
        for (const int step : STEPS) {
            const int nb = c + step;
            if (m_visit[nb] != stamp && f[nb] != GRID_WALL && f[nb] != CELL_BOX) {
                m_visit[nb] = stamp;
                m_queue[n++] = static_cast<uint16_t>(nb);
                nLast = std::max<int>(nLast, m_map.indexOfCell[nb]);
            }
        }
    }
    f[nTo] = nOldTo;
    f[nFrom] = CELL_BOX;
    return nLast;
}

int CReferenceSearch::LastIndexAfterPush(int nFrom, int nTo, int nKeeper)
{
    // On entry the fast grid shows the parent: its region '^', the pushed box
    // still on nFrom, nTo free.
    if (!m_bRegionTree)
        return LastIndexByFlood(nFrom, nTo, nKeeper);
    // A box pushed onto a region cell may part the region; one pushed onto a
    // free cell outside it leaves the region whole, and the keeper on nFrom
    // reaches all of it.
    const int nRegion = m_treeGrid[nTo] == GRID_REGION ? LastIndexOfRegionWithout(nTo, nFrom) : m_nRegionLast;
    return std::max({nRegion, static_cast<int>(m_map.indexOfCell[nFrom]), LastIndexOfFreedPockets(nFrom, nTo)});
}
