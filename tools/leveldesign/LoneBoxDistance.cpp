#include "LoneBoxDistance.h"

#include "RegionFlood.h"

#include <vector>

namespace ld {

std::vector<int> LoneBoxPushesBySide(const CSearchTerrain& t, int target)
{
    // A state is the box's cell and the keeper's region (its smallest cell).
    std::vector<int> depth(static_cast<size_t>(MAP_CELLS) * MAP_CELLS, NO_ROUTE);
    if (!t.open[target])
        return depth;
    CRegionFlood flood;
    std::array<bool, MAP_CELLS> occupied{};
    std::vector<std::pair<int, int>> queue;
    auto take = [&](int box, int keeper, int d) {
        occupied[box] = true;
        const int region = flood.Run(t, occupied, keeper);
        occupied[box] = false;
        int& at = depth[static_cast<size_t>(box) * MAP_CELLS + region];
        if (at < 0) {
            at = d;
            queue.emplace_back(box, region);
        }
    };
    for (int d = 0; d < 4; ++d)
        if (t.open[target + StepOf(d)])
            take(target, target + StepOf(d), 0);
    std::array<bool, MAP_CELLS> region{};
    for (size_t q = 0; q < queue.size(); ++q) {
        const auto [box, lowest] = queue[q];
        const int d0 = depth[static_cast<size_t>(box) * MAP_CELLS + lowest];
        occupied[box] = true;
        flood.Run(t, occupied, lowest);
        occupied[box] = false;
        region.fill(false);
        for (int c : flood.Cells())
            region[c] = true;
        // Undo a push in direction d: the keeper stood at box - d before it and
        // pushed from there; in the state before, the box stood at box - d and
        // the keeper at box - 2d.
        for (int d = 0; d < 4; ++d) {
            const int before = box - StepOf(d), keeper = before - StepOf(d);
            if (!region[before] || !t.open[keeper])
                continue;
            take(before, keeper, d0 + 1);
        }
    }
    return depth;
}

std::array<int, MAP_CELLS> LoneBoxPushesTo(const CSearchTerrain& t, int target)
{
    std::array<int, MAP_CELLS> pushes;
    pushes.fill(NO_ROUTE);
    if (!t.open[target])
        return pushes;
    const std::vector<int> bySide = LoneBoxPushesBySide(t, target);
    for (int box = 0; box < MAP_CELLS; ++box)
        for (int region = 0; region < MAP_CELLS; ++region) {
            const int d = bySide[static_cast<size_t>(box) * MAP_CELLS + region];
            if (d != NO_ROUTE && (pushes[box] == NO_ROUTE || d < pushes[box]))
                pushes[box] = d;
        }
    pushes[target] = 0;
    return pushes;
}

} // namespace ld
