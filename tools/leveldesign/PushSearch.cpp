/*
 * SearchPushes explores positions breadth first, so the first goal it commits needs the fewest
 * pushes. StateTable stores the keys and also serves as the queue, while parent and via run
 * parallel to it and let the winning path be traced back. PushesToMoves then takes such a path and
 * fills in the keeper's walks between the pushes. Changing the order of expansion or the choice of
 * region cell changes the committed counts.
 */
#include "PushSearch.h"

#include <algorithm>

#include "StateTable.h"

namespace ld {

namespace {

// Marks the region reachable from start through cells that are neither walls
// nor boxes; returns the largest and smallest cells of it.
struct Flood {
    std::vector<int> stamp, stack;
    int cur = 0;
    explicit Flood(int n) : stamp(n, 0) { stack.reserve(n); }
    void Run(const Board& b, const std::vector<uint8_t>& occ, int start, int& lo, int& hi) {
        // A new stamp value makes all marks of the previous flood stale at once, so nothing has to
        // be cleared.
        ++cur;
        lo = hi = start;
        stack.clear();
        stack.push_back(start);
        stamp[start] = cur;
        while (!stack.empty()) {
            int c = stack.back();
            stack.pop_back();
            lo = std::min(lo, c);
            hi = std::max(hi, c);
            for (int d = 0; d < 4; ++d) {
                int n = c + kDx[d] + kDy[d] * b.w;
                if (stamp[n] == cur || b.wall[n] || occ[n]) continue;
                stamp[n] = cur;
                stack.push_back(n);
            }
        }
    }
    bool In(int c) const { return stamp[c] == cur; }
};

}  // namespace

PushResult SearchPushes(const Board& b, long cap) {
    PushResult res;
    const int nb = (int)b.boxes.size();
    const int ks = nb + 1;
    const int w = b.w, n = b.w * b.h;
    // Each key entry is one byte, so the interior may have at most 256 cells.
    auto toIdx = [&](int c) { return (uint8_t)b.Interior(c); };
    // Turns an interior index back into a board cell by adding the border: with w = 10, index 9 is
    // column 2, row 2, cell 22.
    auto toCell = [&](uint8_t i) { return (i % (w - 2) + 1) + (i / (w - 2) + 1) * w; };

    StateTable table(ks);
    std::vector<int> parent;
    std::vector<Push> via;
    std::vector<uint8_t> occ(n, 0), key(ks);
    Flood flood(n);

    for (int c : b.boxes) occ[c] = 1;
    int lo, hi;
    flood.Run(b, occ, b.keeper, lo, hi);
    for (int i = 0; i < nb; ++i) key[i] = toIdx(b.boxes[i]);
    // The start is named by its smallest cell but later states by their largest, so the starting
    // position, when pushes lead back to it, can be committed again under another key.
    key[nb] = toIdx(lo);
    table.FindOrAdd(key.data());
    parent.push_back(-1);
    via.push_back({-1, -1});
    res.committed = 1;

    // Looks at the box entries alone; where the keeper stands does not matter for a goal.
    auto onTargets = [&](const uint8_t* k) {
        for (int i = 0; i < nb; ++i) if (!b.target[toCell(k[i])]) return false;
        return true;
    };
    auto finish = [&](int goal) {
        res.solved = true;
        // The links run from the goal to the start, so the pushes are collected last first and
        // must be reversed.
        for (int s = goal; parent[s] >= 0; s = parent[s]) res.path.push_back(via[s]);
        std::reverse(res.path.begin(), res.path.end());
        res.pushes = (int)res.path.size();
    };
    if (onTargets(key.data())) { res.solved = true; res.pushes = 0; return res; }

    std::vector<int> boxCells(nb);
    for (int cursor = 0; cursor < table.Size(); ++cursor) {
        const uint8_t* k = table.Key(cursor);
        std::fill(occ.begin(), occ.end(), 0);
        for (int i = 0; i < nb; ++i) { boxCells[i] = toCell(k[i]); occ[boxCells[i]] = 1; }
        int rep = toCell(k[nb]);
        flood.Run(b, occ, rep, lo, hi);
        // remember the region: the child floods reuse the flood object
        std::vector<uint8_t> region(n, 0);
        for (int c = 0; c < n; ++c) region[c] = flood.In(c);
        for (int i = 0; i < nb; ++i) {
            int X = boxCells[i];
            for (int d = 0; d < 4; ++d) {
                int step = kDx[d] + kDy[d] * w;
                int T = X + step, B = X - step;
                if (b.wall[T] || b.dead[T] || occ[T]) continue;
                if (!region[B]) continue;
                // The box is moved just for the flood, which starts from X because the keeper
                // stands there after the push. Both cells are then restored for the next
                // direction.
                occ[X] = 0; occ[T] = 1;
                int clo, chi;
                flood.Run(b, occ, X, clo, chi);
                occ[T] = 0; occ[X] = 1;
                // boxes in ascending order with X replaced by T
                int m = 0;
                // Sorted keys make interchangeable boxes give the same state. With boxes 3, 7, 12
                // and 3 pushed to 9, the loop skips 3, copies 7, inserts 9 before 12 and copies
                // 12.
                uint8_t ti = toIdx(T);
                bool placed = false;
                for (int j = 0; j < nb; ++j) {
                    if (j == i) continue;
                    if (!placed && ti < k[j]) { key[m++] = ti; placed = true; }
                    key[m++] = k[j];
                }
                if (!placed) key[m++] = ti;
                key[nb] = toIdx(chi);
                // A result of zero or more means the state was known; a new one is now the last
                // entry, so parent and via must each gain an entry too.
                if (table.FindOrAdd(key.data()) >= 0) continue;
                k = table.Key(cursor);   // the store may have moved
                parent.push_back(cursor);
                via.push_back({X, d});
                res.committed = table.Size();
                // The goal is tested before the cap, so a goal that is the very state to reach the
                // cap still counts as solved.
                if (onTargets(key.data())) { finish(table.Size() - 1); return res; }
                if (res.committed >= cap) return res;
            }
        }
    }
    res.exhausted = true;
    return res;
}

bool PushesToMoves(const Board& b, const std::vector<Push>& path, std::string& moves) {
    const int w = b.w, n = b.w * b.h;
    std::vector<uint8_t> occ(n, 0);
    for (int c : b.boxes) occ[c] = 1;
    int keeper = b.keeper;
    moves.clear();
    std::vector<int> prev(n), queue;
    for (const Push& p : path) {
        int step = kDx[p.dir] + kDy[p.dir] * w;
        int goal = p.from - step;
        // The box must be where the push expects it, and the cell the keeper pushes from must be
        // free.
        if (!occ[p.from] || b.wall[goal] || occ[goal]) return false;
        // In prev, -2 means not visited and -1 marks the keeper's own cell, where the trace back
        // ends.
        std::fill(prev.begin(), prev.end(), -2);
        queue.assign(1, keeper);
        prev[keeper] = -1;
        // Breadth first gives a shortest walk. If the keeper already stands on goal the loop does
        // not run and the walk stays empty.
        for (size_t q = 0; q < queue.size() && prev[goal] == -2; ++q) {
            int c = queue[q];
            for (int d = 0; d < 4; ++d) {
                int m = c + kDx[d] + kDy[d] * w;
                if (prev[m] != -2 || b.wall[m] || occ[m]) continue;
                prev[m] = c;
                queue.push_back(m);
            }
        }
        if (prev[goal] == -2) return false;
        std::string walk;
        for (int c = goal; prev[c] != -1; c = prev[c]) {
            int diff = c - prev[c];
            for (int d = 0; d < 4; ++d)
                if (diff == kDx[d] + kDy[d] * w) walk += kWalkLetter[d];
        }
        std::reverse(walk.begin(), walk.end());
        moves += walk;
        moves += kPushLetter[p.dir];
        // The box moves on and the keeper takes its old cell, which sets up the board for the next
        // push.
        occ[p.from] = 0;
        occ[p.from + step] = 1;
        keeper = p.from;
    }
    return true;
}

}  // namespace ld
