#pragma once
// A set of grid cells as one 32-bit word per row: bit x of row y is the cell
// in column x, row y. Rows 0 and 15 and the bits past the map's width are
// never part of an interior set, so a neighbour read one row or one column
// beyond the interior always finds an empty cell.
//
// Scan order goes row by row and, within a row, by column, so the last cell
// of a set in scan order is the highest bit of its last non-empty row.

#include "board/BoardTypes.h"

#include <algorithm>
#include <cstdint>

struct CRowBits {
    uint32_t r[GRID_ROWS] = {};

    bool Has(int x, int y) const { return (r[y] >> x) & 1u; }
    void Set(int x, int y) { r[y] |= 1u << x; }
    void Clear(int x, int y) { r[y] &= ~(1u << x); }
};

// Every cell of `open` that lies in a run of `open` cells, within its row,
// with a cell of `seeds` in it; the seeds must be cells of `open`.
inline uint32_t FillOpenRow(uint32_t seeds, uint32_t open)
{
    // Up the bits: within a run the carry of open + seeds reaches exactly
    // the cells above a seed of that run.
    const uint32_t up = ((open + seeds) ^ open) | seeds;
    // Down the bits by doubling steps (runs are at most 18 cells long).
    uint32_t down = seeds, p = open;
    down |= p & (down >> 1);
    p &= p >> 1;
    down |= p & (down >> 2);
    p &= p >> 2;
    down |= p & (down >> 4);
    p &= p >> 4;
    down |= p & (down >> 8);
    p &= p >> 8;
    down |= p & (down >> 16);
    return (up | down) & open;
}

// The same for seeds anywhere: a seed outside `open` stays and spreads to
// the cells beside it, as a keeper's cell does.
inline uint32_t FillRow(uint32_t seeds, uint32_t open)
{
    return seeds | FillOpenRow((seeds | (((seeds << 1) | (seeds >> 1)) & open)) & open, open);
}

// Grows `set` over the cells of `open` connected to it through the four
// neighbours, rows y0 to y1 (the interior's; 1 <= y0, y1 < GRID_ROWS - 1).
// Sweeps down and up the rows, each row filled whole at once from what its
// neighbour rows hold, until a sweep changes nothing, or, with a stop cell
// (xStop >= 0), as soon as that cell has been reached. True when it was.
// The set's cells lie in rows ySeed0 to ySeed1 when the flood begins.
inline bool FloodRowsUntil(CRowBits& set, const CRowBits& open, int y0, int y1, int xStop, int yStop, int ySeed0,
                           int ySeed1)
{
    uint32_t* r = set.r;
    const uint32_t stop = xStop >= 0 ? 1u << xStop : 0;
    const int yAt = xStop >= 0 ? yStop : 0;
    // The sweeps cover the rows the set holds and one more each way: a
    // small piece costs a few rows, not the map's height.
    int lo = y1 + 1, hi = y0 - 1;
    for (int y = std::max(y0, ySeed0); y <= std::min(y1, ySeed1); ++y) {
        if (r[y]) {
            r[y] = FillRow(r[y], open.r[y]);
            lo = std::min(lo, y);
            hi = y;
        }
    }
    if (lo > hi)
        return false;
    // Row y takes what its neighbours reach; answers the cells it gained. The
    // row's cells already fill whole runs, so only new runs grow.
    const auto growRow = [&](int y) -> uint32_t {
        const uint32_t grow = (r[y - 1] | r[y + 1]) & open.r[y] & ~r[y];
        if (!grow)
            return 0;
        const uint32_t n = r[y] | FillOpenRow(grow, open.r[y]);
        const uint32_t gained = n ^ r[y];
        r[y] = n;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
        return gained;
    };
    // Down, then up, until a sweep gains nothing; a sweep's far end follows
    // the rows it reaches.
    for (;;) {
        if (r[yAt] & stop)
            return true;
        uint32_t changed = 0;
        for (int y = std::max(y0, lo - 1); y <= std::min(y1, hi + 1); ++y)
            changed |= growRow(y);
        if (!changed)
            return (r[yAt] & stop) != 0;
        if (r[yAt] & stop)
            return true;
        changed = 0;
        for (int y = std::min(y1, hi + 1); y >= std::max(y0, lo - 1); --y)
            changed |= growRow(y);
        if (!changed)
            return (r[yAt] & stop) != 0;
    }
}

// The whole flood of FloodRowsUntil, with no stop cell, the set's cells in
// rows ySeed0 to ySeed1 when it begins. A row is looked at again only when a
// neighbour row gained cells it can take, so no pass is spent finding that
// nothing changed. (A flood that may stop early does better by sweeps: they
// carry it down to the stop cell in one pass.)
inline void FloodRowsFrom(CRowBits& set, const CRowBits& open, int y0, int y1, int ySeed0, int ySeed1)
{
    if (y1 < y0) // a map with no interior rows
        return;
    uint32_t* r = set.r;
    const uint32_t* o = open.r;
    // Bit y: row y may take cells from a neighbour row. The rows just
    // outside y0..y1 are never taken.
    const uint32_t rows = ((2u << y1) - 1) & ~((1u << y0) - 1);
    uint32_t pending = 0;
    for (int y = std::max(y0, ySeed0); y <= std::min(y1, ySeed1); ++y) {
        if (r[y]) {
            r[y] = FillRow(r[y], o[y]);
            pending |= (r[y] & o[y - 1] & ~r[y - 1] ? 1u << (y - 1) : 0) | (r[y] & o[y + 1] & ~r[y + 1] ? 2u << y : 0);
        }
    }
    for (pending &= rows; pending != 0; pending &= rows) {
        const int y = __builtin_ctz(pending);
        pending &= pending - 1;
        const uint32_t grow = (r[y - 1] | r[y + 1]) & o[y] & ~r[y];
        if (!grow)
            continue;
        // The row's cells already fill whole runs; only new runs grow.
        const uint32_t gained = FillOpenRow(grow, o[y]) & ~r[y];
        r[y] |= gained;
        pending |= (gained & o[y - 1] & ~r[y - 1] ? 1u << (y - 1) : 0) | (gained & o[y + 1] & ~r[y + 1] ? 2u << y : 0);
    }
}

inline void FloodRows(CRowBits& set, const CRowBits& open, int y0, int y1)
{
    FloodRowsFrom(set, open, y0, y1, y0, y1);
}

// The last cell of rows y0 to y1 of a set in scan order, as (x, y); false
// for an empty set.
inline bool LastCell(const CRowBits& set, int y0, int y1, int& x, int& y)
{
    for (int k = y1; k >= y0; --k) {
        if (set.r[k]) {
            x = 31 - __builtin_clz(set.r[k]);
            y = k;
            return true;
        }
    }
    return false;
}
