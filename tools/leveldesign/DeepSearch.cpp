/*
 * Searches a map breadth-first, one push per step, so the first goal found has the fewest pushes.
 * The key table is both the visited set and the queue: new keys are appended as they are
 * discovered, and a cursor expands them in that order. The parent and push lists are indexed like
 * the table and lead back from the goal to the start.
 */
#include "DeepSearch.h"

#include "KeyTable.h"
#include "RegionFlood.h"

#include <algorithm>

namespace ld {

CDeepResult DeepSearch(const CBoard& board, long nCap)
{
    const CSearchTerrain t(board);
    const int nBoxes = static_cast<int>(t.boxes.size());
    CDeepResult r;
    CKeyTable table(nBoxes + 1);
    std::vector<int> parent;
    std::vector<CBoxPush> via;
    std::vector<uint8_t> key(nBoxes + 1);
    std::array<bool, MAP_CELLS> occupied{};
    CRegionFlood flood;

    auto onTargets = [&](const uint8_t* k) {
        for (int i = 0; i < nBoxes; ++i)
            if (!t.target[t.CellOfKey(k[i])])
                return false;
        return true;
    };
    for (int c : t.boxes)
        occupied[c] = true;
    for (int i = 0; i < nBoxes; ++i)
        key[i] = t.KeyOf(t.boxes[i]);
    // The keeper is stored as its region, not its own cell, so positions that differ only in where
    // it stands within one region share a key.
    key[nBoxes] = t.KeyOf(flood.Run(t, occupied, t.keeper));
    table.FindOrAdd(key.data());
    parent.push_back(-1);
    via.push_back({-1, -1});
    r.nPositions = 1;
    if (onTargets(key.data())) {
        r.bSolved = true;
        return r;
    }

    std::vector<int> boxCells(nBoxes);
    std::array<bool, MAP_CELLS> region{};
    for (int cursor = 0; cursor < table.Size(); ++cursor) {
        // A copy, because FindOrAdd may reallocate the key storage while this position is still
        // being expanded.
        std::vector<uint8_t> k(table.Key(cursor), table.Key(cursor) + nBoxes + 1);
        occupied.fill(false);
        for (int i = 0; i < nBoxes; ++i) {
            boxCells[i] = t.CellOfKey(k[i]);
            occupied[boxCells[i]] = true;
        }
        flood.Run(t, occupied, t.CellOfKey(k[nBoxes]));
        // Kept apart from the flood, which runs again for each push tried below.
        region.fill(false);
        for (int c : flood.Cells())
            region[c] = true;
        for (int i = 0; i < nBoxes; ++i) {
            const int box = boxCells[i];
            for (int d = 0; d < 4; ++d) {
                const int to = box + StepOf(d), from = box - StepOf(d);
                if (!region[from] || !t.boxMayGo[to] || occupied[to])
                    continue;
                occupied[box] = false;
                occupied[to] = true;
                // After the push the keeper stands where the box was, so the flood starts there.
                const int lowest = flood.Run(t, occupied, box);
                occupied[to] = false;
                occupied[box] = true;
                MovedKey(k.data(), nBoxes, i, t.KeyOf(to), t.KeyOf(lowest), key.data());
                if (table.FindOrAdd(key.data()) >= 0)
                    continue;
                parent.push_back(cursor);
                via.push_back({box, d});
                r.nPositions = table.Size();
                if (onTargets(key.data())) {
                    r.bSolved = true;
                    for (int s = table.Size() - 1; parent[s] >= 0; s = parent[s])
                        r.pushes.push_back(via[s]);
                    std::reverse(r.pushes.begin(), r.pushes.end());
                    return r;
                }
                // Tested after the goal, so a solution found on the last allowed position still
                // counts.
                if (r.nPositions >= nCap)
                    return r;
            }
        }
    }
    r.bExhausted = true;
    return r;
}

} // namespace ld
