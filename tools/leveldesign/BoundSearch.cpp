/*
 * Positions wait in buckets numbered by pushes so far plus bound; the buckets are drained from the
 * lowest up, and expanding a position files its successors in the same bucket or a higher one. The
 * key table and nodes grow in step, so one index names a position's key in the one and its parent,
 * push and state in the other. The scratch array cells is shared by the goal test, the frozen test
 * and the successors' bound, so cellsOf must unpack the right key before each. When the cap ends
 * the search, bSolved, bExhausted and bNoneShorter all stay false.
 */
#include "BoundSearch.h"

#include "PushExpansion.h"
#include "PushLowerBound.h"
#include "WorkMeasure.h"

#include <algorithm>

namespace ld {

namespace {

// What the search keeps per committed position besides its key.
struct CNode {
    int nParent;
    int16_t nBox; // the pushed box's cell before the push from the parent
    uint8_t nDir;
    uint16_t nPushes;
    bool bClosed;
};

} // namespace

CBoundResult BoundSearch(const CBoard& board, long nCap, int nShorterThan)
{
    const CSearchTerrain t(board);
    const CPushLowerBound lower(t);
    const int nBoxes = static_cast<int>(t.boxes.size());
    CBoundResult r;
    CKeyTable table(nBoxes + 1);
    std::vector<CNode> nodes;
    // queue[f]: positions whose pushes so far plus bound is f, taken last in
    // first out, so that among equals the deepest goes first.
    std::vector<std::vector<int>> queue;
    std::vector<uint8_t> key(nBoxes + 1);
    std::vector<int> cells(nBoxes);
    CRegionFlood flood;

    auto cellsOf = [&](const uint8_t* k) {
        for (int i = 0; i < nBoxes; ++i)
            cells[i] = t.CellOfKey(k[i]);
    };
    auto enqueue = [&](int index, int f) {
        if (static_cast<int>(queue.size()) <= f)
            queue.resize(f + 1);
        queue[f].push_back(index);
    };

    std::array<bool, MAP_CELLS> occupied{};
    for (int c : t.boxes)
        occupied[c] = true;
    for (int i = 0; i < nBoxes; ++i)
        key[i] = t.KeyOf(t.boxes[i]);
    key[nBoxes] = t.KeyOf(flood.Run(t, occupied, t.keeper));
    r.nStartBound = lower.Bound(t.boxes, t.keeper);
    if (r.nStartBound == CPushLowerBound::NO_SOLUTION) {
        r.bExhausted = true;
        return r;
    }
    if (r.nStartBound >= nShorterThan) {
        r.bNoneShorter = true;
        return r;
    }
    table.FindOrAdd(key.data());
    nodes.push_back({-1, -1, 0, 0, false});
    r.nPositions = 1;
    enqueue(0, r.nStartBound);

    std::vector<uint8_t> k(nBoxes + 1);
    for (int f = r.nStartBound; f < static_cast<int>(queue.size()); ++f) {
        // The limit itself is excluded: with nShorterThan 40, bucket 39 is the last one drained,
        // and reaching bucket 40 ends the search.
        if (f >= nShorterThan) {
            r.bNoneShorter = true;
            return r;
        }
        while (!queue[f].empty()) {
            const int at = queue[f].back();
            queue[f].pop_back();
            if (nodes[at].bClosed)
                continue; // a stale entry: the position came back with fewer pushes
            nodes[at].bClosed = true;
            r.nLastBound = f;
            std::copy(table.Key(at), table.Key(at) + nBoxes + 1, k.begin());
            cellsOf(k.data());
            // The goal is tested when a position is taken, not when it is generated: one first
            // generated with 31 pushes may still be reached in 29 through a position waiting in a
            // lower bucket.
            if (std::all_of(cells.begin(), cells.end(), [&](int c) { return t.target[c]; })) {
                r.bSolved = true;
                for (int s = at; nodes[s].nParent >= 0; s = nodes[s].nParent)
                    r.pushes.push_back({nodes[s].nBox, nodes[s].nDir});
                std::reverse(r.pushes.begin(), r.pushes.end());
                return r;
            }
            const int pushes = nodes[at].nPushes + 1;
            bool full = false;
            ForEachPush(t, k.data(), nBoxes, flood, [&](const uint8_t* next, CBoxPush push) {
                cellsOf(next);
                if (FrozenOffTarget(t, cells))
                    return true;
                const int found = table.Find(next);
                if (found >= 0) {
                    CNode& seen = nodes[found];
                    if (seen.bClosed || seen.nPushes <= pushes)
                        return true;
                    // Reached again with fewer pushes before it was expanded.
                    const int bound = lower.Bound(cells, t.CellOfKey(next[nBoxes]));
                    // The old queue entry is left where it is. A position filed in bucket 20 with
                    // 14 pushes and found again with 12 is filed in 18 as well; it is closed
                    // there, and the entry in 20 is skipped later.
                    seen = {at, static_cast<int16_t>(push.nBox), static_cast<uint8_t>(push.nDir),
                            static_cast<uint16_t>(pushes), false};
                    // Never file below f, since the loop does not go back to drained buckets: at f
                    // = 30, a successor with 13 pushes and bound 16 sums to 29 but goes into 30.
                    enqueue(found, std::max(f, pushes + bound));
                    return true;
                }
                const int bound = lower.Bound(cells, t.CellOfKey(next[nBoxes]));
                if (bound == CPushLowerBound::NO_SOLUTION)
                    return true;
                // Checked before the key is added, so nPositions never passes nCap through this
                // path; positions reached again are handled above and cost nothing against the
                // cap.
                if (r.nPositions >= nCap) {
                    full = true;
                    return false;
                }
                table.FindOrAdd(next);
                nodes.push_back({at, static_cast<int16_t>(push.nBox), static_cast<uint8_t>(push.nDir),
                                 static_cast<uint16_t>(pushes), false});
                r.nPositions = table.Size();
                enqueue(table.Size() - 1, std::max(f, pushes + bound));
                return true;
            });
            if (full)
                return r;
        }
        // Swapping with an empty vector gives the bucket's memory back, which clear() need not do.
        std::vector<int>().swap(queue[f]);
    }
    r.bExhausted = true;
    return r;
}

} // namespace ld
