#pragma once
// The legal pushes of one search position, shared by the workshop's forward
// searches: the boxes of key k are laid out, the keeper's region flooded, and
// for every push the guard allows, visit(key) is called with the key of the
// position after it (boxes ascending, the keeper's region by its smallest
// cell). visit returns false to stop.

#include "KeyTable.h"
#include "RegionFlood.h"

#include <array>
#include <vector>

namespace ld {

template <typename Visit>
bool ForEachPush(const CSearchTerrain& t, const uint8_t* k, int nBoxes, CRegionFlood& flood, Visit visit)
{
    std::array<bool, MAP_CELLS> occupied{}, region{};
    std::vector<int> boxCells(nBoxes);
    std::vector<uint8_t> key(nBoxes + 1);
    for (int i = 0; i < nBoxes; ++i) {
        boxCells[i] = t.CellOfKey(k[i]);
        occupied[boxCells[i]] = true;
    }
    flood.Run(t, occupied, t.CellOfKey(k[nBoxes]));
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
            const int lowest = flood.Run(t, occupied, box);
            occupied[to] = false;
            occupied[box] = true;
            MovedKey(k, nBoxes, i, t.KeyOf(to), t.KeyOf(lowest), key.data());
            if (!visit(key.data(), CBoxPush{box, d}))
                return false;
        }
    }
    return true;
}

} // namespace ld
