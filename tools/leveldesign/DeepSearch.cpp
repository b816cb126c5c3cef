/*
 * Positions are expanded in the order they were committed, so the key table doubles as the queue:
 * the cursor walks it while new positions are appended behind. The vectors parent and via grow in
 * step with the table, index for index, and lead from a solved position back to the start.
 */
#include "DeepSearch.h"

#include "PushExpansion.h"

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
    key[nBoxes] = t.KeyOf(flood.Run(t, occupied, t.keeper));
    table.FindOrAdd(key.data());
    parent.push_back(-1);
    via.push_back({-1, -1});
    r.nPositions = 1;
    if (onTargets(key.data())) {
        r.bSolved = true;
        return r;
    }

    for (int cursor = 0; cursor < table.Size(); ++cursor) {
        // Copied out because the table grows while this position is being expanded.
        const std::vector<uint8_t> k(table.Key(cursor), table.Key(cursor) + nBoxes + 1);
        const bool more = ForEachPush(t, k.data(), nBoxes, flood, [&](const uint8_t* next, CBoxPush push) {
            // A negative result means the key was new and has just been added, so parent and via
            // must get their entries now.
            if (table.FindOrAdd(next) >= 0)
                return true;
            parent.push_back(cursor);
            via.push_back(push);
            r.nPositions = table.Size();
            if (onTargets(next)) {
                r.bSolved = true;
                for (int s = table.Size() - 1; parent[s] >= 0; s = parent[s])
                    r.pushes.push_back(via[s]);
                std::reverse(r.pushes.begin(), r.pushes.end());
                return false;
            }
            // The goal test comes first, so a solution found on the very position that fills the
            // cap still counts.
            return r.nPositions < nCap;
        });
        if (!more)
            return r;
    }
    r.bExhausted = true;
    return r;
}

} // namespace ld
