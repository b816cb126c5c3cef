// Breadth-first search backwards from the solved position: every move pulls a
// box one cell towards the keeper. A position's depth is the least number of
// pushes that solve it. Boxes never stand on dead cells.
#pragma once
#include "PushSearch.h"
#include "StateTable.h"

namespace ld {

struct PullSearch {
    const Board& board;
    int nb;
    StateTable table;
    std::vector<int> parent;
    std::vector<int> depth;
    std::vector<Push> pushBack;   // the forward push that leads from this state to its parent
    bool complete = false;        // every position reachable by pulls was found
    int fullDepth = 0;            // every position of depth < fullDepth was found

    explicit PullSearch(const Board& b) : board(b), nb((int)b.boxes.size()), table(nb + 1) {}

    // targets: the cells of the solved position's boxes.
    void Run(const std::vector<int>& targets, long cap);

    std::vector<int> Boxes(int s) const;
    int RegionCell(int s) const;
    // The forward pushes that solve state s, in order.
    std::vector<Push> SolutionOf(int s) const;
    // Cells of the keeper's region in state s.
    std::vector<int> Region(int s) const;
};

}  // namespace ld
