#include "WorkMeasure.h"

#include "LoneBoxDistance.h"
#include "MapGeometry.h"
#include "PushGraph.h"

#include "board/MoveNotation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

namespace ld {

namespace {

// A position along the solution: box cells by identity, and the keeper.
struct CPosition {
    std::vector<int> boxes;
    int keeper = -1;
};

// The shipped solution as positions, one before each push and the last one
// after it, with the cells keeper and boxes ever stand on. Moves go through
// Step with the guard off, so that solutions the guard refuses still trace.
struct CSolutionPath {
    std::vector<CPosition> positions;
    std::vector<int> movedBox; // push i moves box movedBox[i]...
    std::vector<int> pushDir;  // ...in this direction
    std::vector<bool> touched; // CellOf order
    bool bCompletes = false;
};

CSolutionPath TracePath(CBoard& board, const char* pCodes, const std::string& moves)
{
    CSolutionPath p;
    board.m_bPromptOff = 1;
    LoadCodes(board, pCodes);
    CPosition now;
    std::vector<int> idAt(MAP_CELLS, -1);
    for (int y = 0; y < board.m_nRows; ++y)
        for (int x = 0; x < board.m_nCols; ++x)
            if (board.m_objects[x][y] == CELL_BOX) {
                idAt[CellOf(x, y)] = static_cast<int>(now.boxes.size());
                now.boxes.push_back(CellOf(x, y));
            }
    now.keeper = CellOf(board.m_nKeeperX, board.m_nKeeperY);
    p.touched.assign(MAP_CELLS, false);
    p.touched[now.keeper] = true;
    for (int c : now.boxes)
        p.touched[c] = true;
    p.positions.push_back(now);
    for (size_t i = 0; i < moves.size(); ++i) {
        int d = 0;
        bool push = false;
        if (!ParseMoveLetter(moves[i], d, push))
            break;
        const uint8_t result = board.Step(DIRECTIONS[d].dx, DIRECTIONS[d].dy);
        const int step = DIRECTIONS[d].dx + DIRECTIONS[d].dy * GRID_COLS;
        const bool pushed = result == MOVE_PUSHED || (result == MOVE_SOLVED && push);
        if (pushed) {
            const int from = now.keeper + step, who = idAt[from];
            if (who < 0)
                break;
            idAt[from + step] = who;
            idAt[from] = -1;
            now.boxes[who] = from + step;
            p.touched[from + step] = true;
            p.movedBox.push_back(who);
            p.pushDir.push_back(d);
        }
        if (pushed || result == MOVE_WALKED) {
            now.keeper += step;
            p.touched[now.keeper] = true;
        }
        if (pushed)
            p.positions.push_back(now);
        const uint8_t expected = i + 1 == moves.size() ? MOVE_SOLVED : push ? MOVE_PUSHED : MOVE_WALKED;
        if (result != expected)
            break;
        p.bCompletes = result == MOVE_SOLVED;
    }
    board.m_bPromptOff = 0;
    return p;
}

// The legal pushes of a position: box index and direction.
std::vector<std::pair<int, int>> LegalPushes(const CSearchTerrain& t, const CPosition& at)
{
    std::array<bool, MAP_CELLS> occupied{};
    for (int c : at.boxes)
        occupied[c] = true;
    CRegionFlood flood;
    flood.Run(t, occupied, at.keeper);
    std::vector<std::pair<int, int>> pushes;
    for (size_t i = 0; i < at.boxes.size(); ++i)
        for (int d = 0; d < 4; ++d) {
            const int box = at.boxes[i], to = box + StepOf(d);
            if (flood.Reached(box - StepOf(d)) && t.boxMayGo[to] && !occupied[to])
                pushes.emplace_back(static_cast<int>(i), d);
        }
    return pushes;
}

// The least total of lone-box pushes over every way of giving each box its
// own target (a table over the sets of targets taken, boxes in order).
int CheapestMatching(const std::vector<std::array<int, MAP_CELLS>>& toTarget, const std::vector<int>& boxes)
{
    const int n = static_cast<int>(boxes.size());
    if (n != static_cast<int>(toTarget.size()) || n > 16)
        return -1;
    constexpr int NONE = 1 << 30;
    std::vector<int> least(static_cast<size_t>(1) << n, NONE);
    least[0] = 0;
    for (unsigned taken = 0; taken + 1 < least.size(); ++taken) {
        if (least[taken] == NONE)
            continue;
        const int box = std::popcount(taken);
        for (int t = 0; t < n; ++t) {
            const int d = toTarget[t][boxes[box]];
            if (!(taken >> t & 1) && d != NO_ROUTE)
                least[taken | 1u << t] = std::min(least[taken | 1u << t], least[taken] + d);
        }
    }
    return least.back() == NONE ? -1 : least.back();
}

int Manhattan(int a, int b)
{
    return std::abs(a % GRID_COLS - b % GRID_COLS) + std::abs(a / GRID_COLS - b / GRID_COLS);
}

} // namespace

// The boxes that stay put are found as the largest set in which each box is held on both axes,
// by a wall, by two cells a box may not enter, or by another box of the set.
bool FrozenOffTarget(const CSearchTerrain& t, const std::vector<int>& boxes)
{
    std::array<bool, MAP_CELLS> frozen{};
    for (int c : boxes)
        frozen[c] = true;
    for (bool changed = true; changed;) {
        changed = false;
        for (int c : boxes) {
            if (!frozen[c])
                continue;
            for (int axis = 0; axis < 2 && frozen[c]; ++axis) {
                const int a = c + StepOf(axis), b = c - StepOf(axis);
                const bool free =
                    t.open[a] && t.open[b] && !frozen[a] && !frozen[b] && (t.boxMayGo[a] || t.boxMayGo[b]);
                if (free) {
                    frozen[c] = false;
                    changed = true;
                }
            }
        }
    }
    for (int c : boxes)
        if (frozen[c] && !t.target[c])
            return true;
    return false;
}

double CWorkFigures::Score() const
{
    return std::log2(1.0 + nDeepLosing) + nPushes / 10.0 + nParks / 4.0;
}

CWorkFigures MeasureWork(const char* pCodes, const std::string& moves, long nGraphCap)
{
    CWorkFigures f;
    CBoard board;
    const CSolutionPath path = TracePath(board, pCodes, moves);
    LoadCodes(board, pCodes);
    const CSearchTerrain t(board);
    f.nBoxes = static_cast<int>(t.boxes.size());
    f.nPushes = static_cast<int>(path.movedBox.size());
    f.bReplays = path.bCompletes;
    f.nOpenings = static_cast<int>(LegalPushes(t, path.positions.front()).size());

    // Untouched floor.
    const std::vector<bool> floor = ReachableFloor(board);
    int nFloor = 0, nUntouched = 0;
    for (int c = 0; c < MAP_CELLS; ++c)
        if (floor[c]) {
            ++nFloor;
            nUntouched += !path.touched[c];
        }
    f.untouchedShare = nFloor ? static_cast<double>(nUntouched) / nFloor : 0;

    // Lone-box distances to every target a box ends on, or could.
    std::vector<int> targets;
    for (int c = 0; c < MAP_CELLS; ++c)
        if (t.target[c])
            targets.push_back(c);
    std::vector<std::array<int, MAP_CELLS>> toTarget;
    for (int c : targets)
        toTarget.push_back(LoneBoxPushesTo(t, c));
    auto targetIndex = [&](int cell) {
        const auto it = std::find(targets.begin(), targets.end(), cell);
        return it == targets.end() ? -1 : static_cast<int>(it - targets.begin());
    };
    const CPosition& start = path.positions.front();
    const CPosition& end = path.positions.back();

    if (f.bReplays) {
        // The solution's own matching against the cheapest one.
        int used = 0;
        bool matched = true;
        for (int b = 0; b < f.nBoxes; ++b) {
            const int mine = targetIndex(end.boxes[b]);
            matched = matched && mine >= 0 && toTarget[mine][start.boxes[b]] != NO_ROUTE;
            if (matched)
                used += toTarget[mine][start.boxes[b]];
        }
        f.bObviousMatching = matched && used == CheapestMatching(toTarget, start.boxes);
        for (int i = 0; i < f.nPushes; ++i) {
            const int b = path.movedBox[i], mine = targetIndex(end.boxes[b]);
            const int from = path.positions[i].boxes[b], to = path.positions[i + 1].boxes[b];
            if (mine >= 0 && toTarget[mine][to] > toTarget[mine][from])
                ++f.nParks;
        }
    }
    // Out and back: a box that returns to a cell it stood on, the farthest it
    // went in between, and on a long trip how long it waited out there.
    for (int b = 0; b < f.nBoxes; ++b) {
        std::vector<int> cells{start.boxes[b]};
        std::vector<int> arrived{-1}; // the push that brought the box to each of those cells
        for (int i = 0; i < f.nPushes; ++i)
            if (path.movedBox[i] == b) {
                cells.push_back(path.positions[i + 1].boxes[b]);
                arrived.push_back(i);
            }
        for (size_t i = 0; i < cells.size(); ++i)
            for (size_t j = cells.size() - 1; j > i + 1; --j)
                if (cells[j] == cells[i]) {
                    int far = 0, wait = 0;
                    for (size_t k = i + 1; k < j; ++k) {
                        const int d = Manhattan(cells[i], cells[k]);
                        // Every push between the box's own two is another box's.
                        const int stood = arrived[k + 1] - arrived[k] - 1;
                        if (d > far || (d == far && stood > wait)) {
                            far = d;
                            wait = stood;
                        }
                    }
                    f.nLongestHaul = std::max(f.nLongestHaul, far);
                    if (far > LONG_HAUL_CELLS)
                        f.nLeastHaulWait = f.nLeastHaulWait < 0 ? wait : std::min(f.nLeastHaulWait, wait);
                    break;
                }
    }

    // Queues: runs of pushes (cells and directions) that several boxes repeat.
    std::map<std::vector<int>, std::set<int>> runs;
    for (int b = 0; b < f.nBoxes; ++b) {
        std::vector<int> steps;
        for (int i = 0; i < f.nPushes; ++i)
            if (path.movedBox[i] == b)
                steps.push_back(path.positions[i].boxes[b] * 4 + path.pushDir[i]);
        for (size_t i = 0; i + QUEUE_RUN <= steps.size(); ++i)
            runs[std::vector<int>(steps.begin() + i, steps.begin() + i + QUEUE_RUN)].insert(b);
    }
    for (const auto& [run, boxes] : runs)
        f.nQueueBoxes = std::max(f.nQueueBoxes, static_cast<int>(boxes.size()));

    CPushGraph graph(board, nGraphCap);
    f.nPositions = graph.Complete() ? graph.Size() : nGraphCap;
    f.bGraphComplete = graph.Complete();
    if (!graph.Complete())
        return f;
    f.solvableShare = graph.Size() ? static_cast<double>(graph.SolvableCount()) / graph.Size() : 0;
    f.nFewest = graph.ToGoal(0);
    if (!f.bReplays)
        return f;
    std::vector<int> along;
    for (const CPosition& p : path.positions) {
        along.push_back(graph.Find(p.boxes, p.keeper));
        if (along.back() < 0)
            return f; // the solution pushes a box where the guard forbids it
    }
    f.bGraph = true;
    for (int i = 0; i < f.nPushes; ++i) {
        const CPosition& at = path.positions[i];
        const auto pushes = LegalPushes(t, at);
        int good = 0;
        for (const auto& [b, d] : pushes) {
            CPosition next = at;
            next.keeper = at.boxes[b];
            next.boxes[b] += StepOf(d);
            const int s = graph.Find(next.boxes, next.keeper);
            if (s >= 0 && graph.Solvable(s))
                ++good;
            else if (!FrozenOffTarget(t, next.boxes))
                ++f.nDeepLosing;
        }
        f.nNarrowSteps += static_cast<int>(pushes.size()) >= NARROW_MIN_LEGAL && good <= NARROW_MAX_GOOD;
    }
    return f;
}

} // namespace ld
