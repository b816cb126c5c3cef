#include "FloorOverlap.h"

#include "MapGeometry.h"
#include "board/MoveNotation.h"

#include <algorithm>
#include <bit>

namespace ld {

namespace {

constexpr int MAX_SHIFT = 2;

// Cells given as (x, y) pairs, moved to start at (0, 0), as row masks.
CFloorMask MaskOf(std::vector<std::pair<int, int>> cells)
{
    CFloorMask m;
    if (cells.empty())
        return m;
    int x0 = cells[0].first, y0 = cells[0].second, y1 = y0;
    for (const auto& [x, y] : cells) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    m.nRows = y1 - y0 + 1;
    for (const auto& [x, y] : cells)
        m.rows[y - y0] |= 1u << (x - x0);
    m.nCells = static_cast<int>(cells.size());
    return m;
}

// Cells a and b share with b moved dx columns right and dy rows down.
int Shared(const CFloorMask& a, const CFloorMask& b, int dx, int dy)
{
    int n = 0;
    for (int y = std::max(0, dy); y < a.nRows && y - dy < b.nRows; ++y) {
        const uint64_t row = b.rows[y - dy];
        const uint64_t moved = dx >= 0 ? row << dx : row >> -dx;
        n += std::popcount(static_cast<uint64_t>(a.rows[y]) & moved);
    }
    return n;
}

} // namespace

std::array<CFloorMask, 8> FloorOrientations(const CBoard& board)
{
    const std::vector<bool> reach = ReachableFloor(board);
    const int w = board.m_nCols, h = board.m_nRows;
    std::array<CFloorMask, 8> out;
    for (int s = 0; s < 8; ++s) {
        std::vector<std::pair<int, int>> cells;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!reach[CellOf(x, y)])
                    continue;
                int tx = s & 1 ? w - 1 - x : x;
                int ty = s & 2 ? h - 1 - y : y;
                if (s & 4)
                    std::swap(tx, ty);
                cells.emplace_back(tx, ty);
            }
        out[s] = MaskOf(std::move(cells));
    }
    return out;
}

double OverlapOf(const CFloorMask& a, const std::array<CFloorMask, 8>& b)
{
    // The floors' sizes are fixed, so the placement sharing most cells also
    // has the largest overlap.
    int best = 0;
    for (const CFloorMask& t : b)
        for (int dy = -MAX_SHIFT; dy <= MAX_SHIFT; ++dy)
            for (int dx = -MAX_SHIFT; dx <= MAX_SHIFT; ++dx)
                best = std::max(best, Shared(a, t, dx, dy));
    const int either = a.nCells + b[0].nCells - best;
    return either > 0 ? double(best) / either : 0.0;
}

CFloorIndex::CFloorIndex(const std::vector<std::string>& codes) : m_floors(codes.size()), m_present(codes.size(), false)
{
    CBoard board;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i].size() != static_cast<size_t>(MAP_CELLS))
            continue;
        LoadCodes(board, codes[i].c_str());
        m_floors[i] = FloorOrientations(board);
        m_present[i] = true;
    }
}

COverlap CFloorIndex::BestOverlap(const CFloorMask& floor, int nSelf) const
{
    COverlap best;
    for (size_t i = 0; i < m_floors.size(); ++i) {
        if (!m_present[i] || static_cast<int>(i) + 1 == nSelf)
            continue;
        // Two floors share at most the smaller one: a map whose size alone
        // keeps it below the best so far need not be laid over.
        const int small = std::min(floor.nCells, m_floors[i][0].nCells);
        const int large = std::max(floor.nCells, m_floors[i][0].nCells);
        if (large == 0 || double(small) / large <= best.share)
            continue;
        const double share = OverlapOf(floor, m_floors[i]);
        if (share > best.share)
            best = {share, static_cast<int>(i) + 1};
    }
    return best;
}

COverlap CFloorIndex::BestOverlap(const CBoard& board, int nSelf) const
{
    return BestOverlap(FloorOrientations(board)[0], nSelf);
}

} // namespace ld
