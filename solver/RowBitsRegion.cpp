// The row-bits variant's keeper regions by rows, for a map whose interior
// does not fit one 128-bit word (solver/OneWordPushes.cpp takes the others),
// or a keeper mark on the map's edge. The expansion of a state floods its
// region once, a row of cells per machine word. A push then changes the
// picture in a small way: the keeper steps onto the cell the box left (F),
// the box takes one free cell (T). The keeper on F reaches F itself and the
// pieces of free cells beside F: the region, and any pocket the region did
// not reach. Blocking T takes T out of the one piece it belongs to; when the
// free cells round T stay joined without it, that piece stays whole, and
// only where that cannot be told from the cells round T is the new region
// flooded.
#include "solver/RingJoins.h"
#include "solver/SolverSearch.h"

#include <algorithm>

int CSolverSearch::LastIndexOf(const CRowBits& cells) const
{
    int x, y;
    return LastCell(cells, 1, m_map.nRows - 2, x, y) ? IndexOf(x, y) : -1;
}

void CSolverSearch::ExpandRowBits(const uint8_t* pState)
{
    const int nLastRow = m_map.nRows - 2;
    m_boxBits = {};
    for (int k = 0; k < m_nBoxes; ++k)
        m_boxBits.Set(m_map.colOfIndex[pState[k]], m_map.rowOfIndex[pState[k]]);
    // The region grows from its cell, which stands for the keeper (the
    // cell's own content does not count), and from the cells beside a
    // keeper mark on the map's edge.
    m_regionBits = {};
    const uint8_t nRegion = pState[m_nBoxes];
    int xSeed = -1, ySeed = -1;
    if (nRegion < m_map.nInterior) {
        xSeed = m_map.colOfIndex[nRegion];
        ySeed = m_map.rowOfIndex[nRegion];
        m_boxBits.Clear(xSeed, ySeed);
        m_regionBits.Set(xSeed, ySeed);
    }
    // Whole rows at a time, the rows beyond the interior empty.
    for (int y = 0; y < GRID_ROWS; ++y) {
        m_freeBits.r[y] = m_map.openBits.r[y] & ~m_boxBits.r[y];
        m_boxMayGoBits.r[y] = m_map.mayGoBits.r[y] & ~m_boxBits.r[y];
    }
    for (int s = 0; s < m_nEdgeSeeds; ++s) {
        const int c = m_edgeSeeds[s];
        if (m_freeBits.Has(c / GRID_ROWS, c % GRID_ROWS))
            m_regionBits.Set(c / GRID_ROWS, c % GRID_ROWS);
    }
    if (m_nEdgeSeeds == 0 && ySeed >= 0)
        FloodRowsFrom(m_regionBits, m_freeBits, 1, nLastRow, ySeed, ySeed);
    else
        FloodRows(m_regionBits, m_freeBits, 1, nLastRow);
    m_nRegionLastBits = LastIndexOf(m_regionBits);
    for (int y = 0; y < GRID_ROWS; ++y)
        m_outsideBits.r[y] = m_freeBits.r[y] & ~m_regionBits.r[y];
    m_nOutsideLast = LastIndexOf(m_outsideBits);
    // One piece of free cells, grown from one free cell: the region is that
    // cell's piece, and the pockets are the other pieces.
    m_bRegionOnePiece = xSeed >= 0 && m_freeBits.Has(xSeed, ySeed) && m_nEdgeSeeds == 0;
    m_nPockets = 0;
    m_pocketed = {};
}

int CSolverSearch::PocketOf(int x, int y)
{
    CPocket& pocket = m_pockets[m_nPockets];
    if (m_pocketed.Has(x, y)) {
        for (int p = 0; p < m_nPockets; ++p)
            if (m_pockets[p].cells.Has(x, y))
                return p;
    }
    pocket.cells = {};
    pocket.cells.Set(x, y);
    FloodRowsFrom(pocket.cells, m_freeBits, 1, m_map.nRows - 2, y, y);
    pocket.nLast = LastIndexOf(pocket.cells);
    for (int k = 1; k <= m_map.nRows - 2; ++k)
        m_pocketed.r[k] |= pocket.cells.r[k];
    return m_nPockets++;
}

bool CSolverSearch::PocketHas(int p, int x, int y) const
{
    return m_pockets[p].cells.Has(x, y);
}

int CSolverSearch::PocketLastWithout(int p, int x, int y) const
{
    const CPocket& pocket = m_pockets[p];
    return LastIndexWithout(pocket.cells, pocket.nLast, x, y);
}

int CSolverSearch::LastIndexWithout(const CRowBits& cells, int nLast, int xTo, int yTo) const
{
    if (nLast != IndexOf(xTo, yTo))
        return nLast;
    CRowBits rest = cells;
    rest.Clear(xTo, yTo);
    return LastIndexOf(rest);
}

bool CSolverSearch::StaysConnectedWithout(int xTo, int yTo, int xFrom, int yFrom) const
{
    // F is the side neighbour the push came from: direction d pushes from
    // T - d, so F sits opposite d.
    const int nSide = xFrom > xTo ? 0 : yFrom < yTo ? 1 : xFrom < xTo ? 2 : 3;
    return RingStaysJoined(m_freeBits.r, xTo, yTo, nSide);
}

bool CSolverSearch::StaysConnectedNearby(int xTo, int yTo, int xFrom, int yFrom) const
{
    // The 7 x 7 block round T, eight bits a row (bit 8 * row + column, T at
    // bit 27, column 7 never open so that no shift wraps into the next row),
    // with the box on T and F free: when the cells beside T all meet F
    // inside the block, a box on T parts nothing. Cells beyond the grid
    // count as walls.
    uint64_t open = 0;
    for (int k = 0; k < 7; ++k) {
        const int y = yTo - 3 + k;
        if (y >= 0 && y < GRID_ROWS)
            open |= (((static_cast<uint64_t>(m_freeBits.r[y]) << 3) >> xTo) & 0x7Fu) << (8 * k);
    }
    const int nFrom = 8 * (yFrom - yTo + 3) + (xFrom - xTo + 3);
    open = (open | (uint64_t(1) << nFrom)) & ~(uint64_t(1) << 27);
    const uint64_t sides =
        open & ((uint64_t(1) << 19) | (uint64_t(1) << 26) | (uint64_t(1) << 28) | (uint64_t(1) << 35));
    uint64_t reached = uint64_t(1) << nFrom;
    for (;;) {
        const uint64_t next = (reached | (reached << 1) | (reached >> 1) | (reached << 8) | (reached >> 8)) & open;
        if ((next & sides) == sides)
            return true;
        if (next == reached)
            return false;
        reached = next;
    }
}

int CSolverSearch::RowBitsLastByFlood(int xFrom, int yFrom, int xTo, int yTo, int xKeeper, int yKeeper) const
{
    // The keeper on F and on the cell it pushed from, over every free cell of
    // the new layout.
    return LastReachedByRows(m_freeBits, xFrom, yFrom, xTo, yTo, xKeeper, yKeeper, -1);
}

int CSolverSearch::LastReachedByRows(const CRowBits& cells, int xFrom, int yFrom, int xTo, int yTo, int xKeeper,
                                     int yKeeper, int nStop) const
{
    CRowBits open = cells;
    open.Clear(xTo, yTo);
    open.Set(xFrom, yFrom);
    CRowBits reached;
    reached.Set(xFrom, yFrom);
    reached.Set(xKeeper, yKeeper);
    const int yLow = std::min(yFrom, yKeeper), yHigh = std::max(yFrom, yKeeper);
    if (nStop < 0) {
        FloodRowsFrom(reached, open, 1, m_map.nRows - 2, yLow, yHigh);
    } else if (FloodRowsUntil(reached, open, 1, m_map.nRows - 2, ColOf(nStop), RowOf(nStop), yLow, yHigh)) {
        return nStop;
    }
    return LastIndexOf(reached);
}

int CSolverSearch::LastIndexOfRegionShare(int xFrom, int yFrom, int xTo, int yTo, int xKeeper, int yKeeper,
                                          int nRest) const
{
    // The cells of the region that the keeper on F still reaches with a box
    // on T. The flood ends as soon as it reaches the region's last cell
    // besides T (nRest): nothing of the region lies beyond it.
    return LastReachedByRows(m_regionBits, xFrom, yFrom, xTo, yTo, xKeeper, yKeeper, nRest);
}

int CSolverSearch::RowBitsLastWithPockets(int xFrom, int yFrom, int xTo, int yTo, int xKeeper, int yKeeper, int nLast,
                                          unsigned beside)
{
    // The pockets beside F, each once (a pocket may touch F on two sides).
    int taken[4];
    int nTaken = 0;
    for (; beside != 0; beside &= beside - 1) {
        const CDirection& d = DIRECTIONS[__builtin_ctz(beside)];
        const int x = xFrom + d.dx, y = yFrom + d.dy;
        if (x == xTo && y == yTo)
            continue;
        const int p = PocketOf(x, y);
        if (std::find(taken, taken + nTaken, p) != taken + nTaken)
            continue;
        taken[nTaken++] = p;
        if (!PocketHas(p, xTo, yTo)) {
            nLast = std::max(nLast, m_pockets[p].nLast);
            continue;
        }
        if (!StaysConnectedWithout(xTo, yTo, xFrom, yFrom) && !StaysConnectedNearby(xTo, yTo, xFrom, yFrom))
            return RowBitsLastByFlood(xFrom, yFrom, xTo, yTo, xKeeper, yKeeper);
        nLast = std::max(nLast, PocketLastWithout(p, xTo, yTo));
    }
    return nLast;
}
