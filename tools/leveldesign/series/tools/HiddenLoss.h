#pragma once
// How long a lost position hides its loss: breadth-first from it over the
// positions in which no box is frozen off a target, the most pushes the
// player can still make (each position by its shortest way), the most boxes
// home on the way, and how many such positions there are. Shared by
// ld_openings and ld_keyfirst.
#include "PushGraph.h"
#include "WorkMeasure.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace ld {

struct CHiddenLoss {
    int alive = 0;    // farthest reachable position with no box frozen, in pushes
    int mostHome = 0; // most boxes on targets in such a position
    long positions = 0;
};

// Stops early once `enough` pushes of life are seen.
inline CHiddenLoss HowLongHidden(const CPushGraph& g, int s, int enough = 1 << 30)
{
    CHiddenLoss h;
    std::vector<int> depth(g.Size(), -1);
    std::deque<int> queue{s};
    depth[s] = 0;
    while (!queue.empty() && h.alive < enough) {
        const int p = queue.front();
        queue.pop_front();
        ++h.positions;
        const std::vector<int> boxes = g.Boxes(p);
        h.alive = std::max(h.alive, depth[p]);
        int home = 0;
        for (int c : boxes)
            home += g.Terrain().target[c];
        h.mostHome = std::max(h.mostHome, home);
        for (const int* q = g.SuccessorsBegin(p); q != g.SuccessorsEnd(p); ++q)
            if (depth[*q] < 0 && !FrozenOffTarget(g.Terrain(), g.Boxes(*q))) {
                depth[*q] = depth[p] + 1;
                queue.push_back(*q);
            }
    }
    return h;
}

} // namespace ld
