/*
 * Measures a map and its solution in three parts: figures of the walls, figures from following
 * each box through the pushes, and, given a complete pull tree, how many other pushes would lose.
 * Successors lists the legal pushes for the last part. The map and the terrain must describe the
 * same cells, and the pushes must start from the terrain's boxes and keeper.
 */
#include "Figures.h"

#include "Corridors.h"

#include "board/MoveNotation.h"

#include <algorithm>

namespace design {

namespace {

// Legal pushes from a position on the game's terms: the keeper reaches the
// cell behind the box, the cell ahead is free floor without a dead mark.
std::vector<std::pair<std::vector<int>, int>> Successors(const Terrain& t, const std::vector<int>& boxes, int keeper)
{
    const int n = t.w * t.h;
    std::vector<char> occ(n, 0), reach(n, 0);
    for (int c : boxes)
        occ[c] = 1;
    // Floods the keeper's region with the boxes as obstacles. Bounds are not tested, so the map
    // needs a closed wall border.
    std::vector<int> q{keeper};
    reach[keeper] = 1;
    for (size_t i = 0; i < q.size(); ++i)
        for (int d = 0; d < 4; ++d) {
            const int c = q[i] + kDx[d] + kDy[d] * t.w;
            if (reach[c] || t.wall[c] || occ[c])
                continue;
            reach[c] = 1;
            q.push_back(c);
        }
    std::vector<std::pair<std::vector<int>, int>> out;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (int d = 0; d < 4; ++d) {
            const int step = kDx[d] + kDy[d] * t.w;
            const int a = boxes[i], to = a + step, behind = a - step;
            if (!reach[behind] || t.wall[to] || occ[to] || t.dead[to])
                continue;
            // The moved box keeps its place in the list, which may then no longer be ascending.
            // The keeper ends on the box's old cell, hence the a in the pair.
            std::vector<int> next = boxes;
            next[i] = to;
            out.push_back({next, a});
        }
    return out;
}

} // namespace

Figures Measure(const DesignMap& m, const Terrain& t, const std::vector<Push>& pushes, const PullTree* tree)
{
    Figures f;
    CBoard board;
    LoadCodes(board, m.Codes().c_str());
    const ld::CCorridorFigures corridors = ld::MeasureCorridors(board);
    f.floor = corridors.nReachable;
    f.corridor = corridors.Share();
    f.straightStore = corridors.nLongestStore;
    for (int c = 0; c < t.w * t.h; ++c)
        f.passMarks += t.passOnly[c];

    // Follow each box by identity.
    std::vector<int> id(t.w * t.h, -1);
    for (size_t i = 0; i < t.boxes.size(); ++i) {
        id[t.boxes[i]] = static_cast<int>(i);
        f.onTarget += t.target[t.boxes[i]];
    }
    std::vector<char> moved(t.boxes.size(), 0);
    int last = -1, run = 0;
    for (const Push& p : pushes) {
        // A push from a cell without a box ends the tracking, and later pushes are not counted.
        const int who = id[p.from];
        if (who < 0)
            break;
        // The first push counts as a switch, because last starts at -1: boxes A, A, B, A give 3
        // switches and a longest run of 2.
        if (who != last) {
            ++f.switches;
            run = 0;
        }
        f.longestRun = std::max(f.longestRun, ++run);
        last = who;
        moved[who] = 1;
        id[p.from] = -1;
        id[m.Step(p.from, p.dir)] = who;
    }
    for (char c : moved)
        f.neverPushed += !c;

    if (tree && tree->Complete()) {
        // Every solvable position is in the tree: a push whose result is not
        // there loses.
        std::vector<int> boxes = t.boxes;
        int keeper = t.keeper, legal = 0, losing = 0;
        // Moves from -1, not known, to a real count that may stay 0.
        f.openingsKept = 0;
        for (const auto& [next, keeperAfter] : Successors(t, boxes, keeper)) {
            ++f.openings;
            f.openingsKept += tree->Find(next, keeperAfter) >= 0;
        }
        // Replays the solution and tests all legal pushes at each position. With 5 and then 3
        // legal pushes, the others number 4 + 2 = 6; if 3 of those leave the tree, the share is
        // 0.5.
        for (const Push& p : pushes) {
            for (const auto& [next, keeperAfter] : Successors(t, boxes, keeper)) {
                ++legal;
                losing += tree->Find(next, keeperAfter) < 0;
            }
            --legal; // the solution's own push
            std::replace(boxes.begin(), boxes.end(), p.from, m.Step(p.from, p.dir));
            keeper = p.from;
        }
        // When the solution has no other legal push anywhere, the share is 0 rather than -1.
        f.losing = legal > 0 ? static_cast<double>(losing) / legal : 0;
    }
    return f;
}

} // namespace design
