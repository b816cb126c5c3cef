#include "PullSearch.h"

#include <algorithm>

namespace ld {

namespace {

int FloodMin(const Board& b, const std::vector<uint8_t>& occ, int start, std::vector<int>& stamp, int mark,
             std::vector<int>& cells) {
    cells.clear();
    cells.push_back(start);
    stamp[start] = mark;
    int lo = start;
    for (size_t q = 0; q < cells.size(); ++q) {
        int c = cells[q];
        lo = std::min(lo, c);
        for (int d = 0; d < 4; ++d) {
            int n = c + kDx[d] + kDy[d] * b.w;
            if (stamp[n] == mark || b.wall[n] || occ[n]) continue;
            stamp[n] = mark;
            cells.push_back(n);
        }
    }
    return lo;
}

}  // namespace

std::vector<int> PullSearch::Boxes(int s) const {
    const uint8_t* k = table.Key(s);
    std::vector<int> out(nb);
    int iw = board.w - 2;
    for (int i = 0; i < nb; ++i) out[i] = (k[i] % iw + 1) + (k[i] / iw + 1) * board.w;
    return out;
}

int PullSearch::RegionCell(int s) const {
    uint8_t r = table.Key(s)[nb];
    int iw = board.w - 2;
    return (r % iw + 1) + (r / iw + 1) * board.w;
}

std::vector<int> PullSearch::Region(int s) const {
    std::vector<uint8_t> occ(board.w * board.h, 0);
    for (int c : Boxes(s)) occ[c] = 1;
    std::vector<int> stamp(board.w * board.h, 0), cells;
    FloodMin(board, occ, RegionCell(s), stamp, 1, cells);
    std::sort(cells.begin(), cells.end());
    return cells;
}

std::vector<Push> PullSearch::SolutionOf(int s) const {
    std::vector<Push> out;
    for (; parent[s] >= 0; s = parent[s]) out.push_back(pushBack[s]);
    return out;
}

void PullSearch::Run(const std::vector<int>& targets, long cap) {
    const int w = board.w, n = board.w * board.h;
    std::vector<uint8_t> occ(n, 0), key(nb + 1);
    std::vector<int> stamp(n, 0), cells;
    int mark = 0;
    auto idx = [&](int c) { return (uint8_t)board.Interior(c); };
    std::vector<int> sorted = targets;
    std::sort(sorted.begin(), sorted.end());
    for (int c : sorted) occ[c] = 1;
    // one start per region of the solved position
    std::vector<int> seen(n, 0);
    for (int c = 0; c < n; ++c) {
        if (board.wall[c] || board.outside[c] || occ[c] || seen[c]) continue;
        int x = c % w, y = c / w;
        if (x == 0 || y == 0 || x == w - 1 || y == board.h - 1) continue;
        int lo = FloodMin(board, occ, c, seen, 1, cells);
        bool touches = false;
        for (int r : cells)
            for (int d = 0; d < 4; ++d) if (occ[r + kDx[d] + kDy[d] * w]) touches = true;
        if (!touches) continue;
        for (int i = 0; i < nb; ++i) key[i] = idx(sorted[i]);
        key[nb] = idx(lo);
        table.FindOrAdd(key.data());
        parent.push_back(-1);
        depth.push_back(0);
        pushBack.push_back({-1, -1});
    }
    std::vector<int> boxCells;
    std::vector<uint8_t> region(n, 0);
    fullDepth = 0;
    for (int cursor = 0; cursor < table.Size(); ++cursor) {
        boxCells = Boxes(cursor);
        std::fill(occ.begin(), occ.end(), 0);
        for (int c : boxCells) occ[c] = 1;
        int d0 = depth[cursor];
        FloodMin(board, occ, RegionCell(cursor), stamp, ++mark, cells);
        std::fill(region.begin(), region.end(), 0);
        for (int c : cells) region[c] = 1;
        for (int i = 0; i < nb; ++i) {
            int A = boxCells[i];
            for (int d = 0; d < 4; ++d) {
                int step = kDx[d] + kDy[d] * w;
                int B = A + step, C = B + step;   // keeper on B steps to C, the box follows onto B
                if (!region[B] || board.wall[C] || occ[C]) continue;
                if (board.dead[B]) continue;
                occ[A] = 0; occ[B] = 1;
                int lo = FloodMin(board, occ, C, stamp, ++mark, cells);
                occ[B] = 0; occ[A] = 1;
                int m = 0;
                uint8_t bi = idx(B);
                const uint8_t* k = table.Key(cursor);
                bool placed = false;
                for (int j = 0; j < nb; ++j) {
                    if (j == i) continue;
                    if (!placed && bi < k[j]) { key[m++] = bi; placed = true; }
                    key[m++] = k[j];
                }
                if (!placed) key[m++] = bi;
                key[nb] = idx(lo);
                if (table.FindOrAdd(key.data()) >= 0) continue;
                parent.push_back(cursor);
                depth.push_back(d0 + 1);
                pushBack.push_back({B, (d + 2) % 4});
                if (table.Size() >= cap) { fullDepth = d0 + 1; return; }
            }
        }
    }
    complete = true;
    fullDepth = depth.empty() ? 0 : depth.back() + 1;
}

}  // namespace ld
