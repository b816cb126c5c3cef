/*
 * Precomputes the push count of a lone box for each target, box cell and keeper side, so that
 * Bound only looks up a square cost table and solves an assignment problem on it. The constructor
 * first labels the keeper's regions around a box on each open cell, then fills the push table,
 * which is indexed by those same labels. Bound turns the keeper's cell into a label for each box
 * and passes the costs to CheapestAssignment.
 */
#include "PushLowerBound.h"

#include "LoneBoxDistance.h"
#include "RegionFlood.h"

#include <limits>

namespace ld {

namespace {

// Costs at or above this mark a box that cannot reach a target; large enough
// that no real assignment sums to it, small enough that sums cannot overflow.
constexpr int UNREACHABLE = 1 << 20;

// The least sum of cost[i][j] over all ways of giving each row its own
// column (n rows, n columns), by the shortest augmenting paths of the
// Hungarian method with row and column potentials: O(n^3).
int CheapestAssignment(const std::vector<int>& cost, int n)
{
    // A quarter of the maximum leaves room to subtract potentials without overflow.
    const int INF = std::numeric_limits<int>::max() / 4;
    std::vector<int> u(n + 1, 0), v(n + 1, 0), rowOf(n + 1, 0), way(n + 1, 0);
    std::vector<int> least(n + 1);
    std::vector<bool> used(n + 1);
    for (int i = 1; i <= n; ++i) {
        rowOf[0] = i;
        int j0 = 0;
        least.assign(n + 1, INF);
        used.assign(n + 1, false);
        do {
            used[j0] = true;
            const int i0 = rowOf[j0];
            int delta = INF, j1 = 0;
            for (int j = 1; j <= n; ++j) {
                if (used[j])
                    continue;
                // The potentials keep this at zero or more for every pair, which is why the
                // nearest column can be settled for good.
                const int reduced = cost[(i0 - 1) * n + (j - 1)] - u[i0] - v[j];
                if (reduced < least[j]) {
                    least[j] = reduced;
                    way[j] = j0;
                }
                if (least[j] < delta) {
                    delta = least[j];
                    j1 = j;
                }
            }
            for (int j = 0; j <= n; ++j)
                if (used[j]) {
                    // Shifting rows up and columns down by delta keeps the matched pairs at
                    // reduced cost zero while opening a way to column j1.
                    u[rowOf[j]] += delta;
                    v[j] -= delta;
                } else {
                    least[j] -= delta;
                }
            j0 = j1;
        } while (rowOf[j0] != 0);
        // Walks back from the free column, handing each column the row of the one before it. With
        // costs 1, 2 and 1, 5, row 2 takes column 1 and row 1 moves to column 2, for a sum of 3.
        do {
            const int j1 = way[j0];
            rowOf[j0] = rowOf[j1];
            j0 = j1;
        } while (j0);
    }
    int sum = 0;
    for (int j = 1; j <= n; ++j)
        sum += cost[(rowOf[j] - 1) * n + (j - 1)];
    return sum;
}

} // namespace

CPushLowerBound::CPushLowerBound(const CSearchTerrain& t)
{
    for (int c = 0; c < MAP_CELLS; ++c)
        if (t.target[c] && t.open[c])
            m_targets.push_back(c);
    m_nTargets = static_cast<int>(m_targets.size());

    m_side.assign(static_cast<size_t>(MAP_CELLS) * MAP_CELLS, -1);
    CRegionFlood flood;
    std::array<bool, MAP_CELLS> occupied{};
    for (int box = 0; box < MAP_CELLS; ++box) {
        if (!t.open[box])
            continue;
        int16_t* side = &m_side[static_cast<size_t>(box) * MAP_CELLS];
        occupied[box] = true;
        for (int c = 0; c < MAP_CELLS; ++c)
            if (t.open[c] && c != box && side[c] < 0) {
                // One flood labels the whole region, so its other cells are skipped later by the
                // side[c] < 0 test.
                const int lowest = flood.Run(t, occupied, c);
                for (int r : flood.Cells())
                    side[r] = static_cast<int16_t>(lowest);
            }
        occupied[box] = false;
    }

    m_pushes.assign(static_cast<size_t>(m_nTargets) * MAP_CELLS * MAP_CELLS, UNREACHABLE);
    for (int j = 0; j < m_nTargets; ++j) {
        const std::vector<int> to = LoneBoxPushesBySide(t, m_targets[j]);
        for (size_t s = 0; s < to.size(); ++s)
            if (to[s] != NO_ROUTE)
                m_pushes[j * to.size() + s] = to[s];
        // A box on the target needs nothing, wherever the keeper is.
        for (int side = 0; side < MAP_CELLS; ++side)
            m_pushes[(static_cast<size_t>(j) * MAP_CELLS + m_targets[j]) * MAP_CELLS + side] = 0;
    }
}

int CPushLowerBound::Bound(const std::vector<int>& boxCells, int keeper) const
{
    const int n = m_nTargets;
    // The assignment needs a square table, so any other number of boxes is turned away.
    if (static_cast<int>(boxCells.size()) != n)
        return NO_SOLUTION;
    std::vector<int> cost(static_cast<size_t>(n) * n);
    for (int i = 0; i < n; ++i) {
        const int box = boxCells[i];
        // Stays -1 when the keeper's cell is closed or is the box's own cell; every target then
        // counts as unreachable.
        const int side = m_side[static_cast<size_t>(box) * MAP_CELLS + keeper];
        bool any = false;
        for (int j = 0; j < n; ++j) {
            const int pushes =
                side < 0 ? UNREACHABLE : m_pushes[(static_cast<size_t>(j) * MAP_CELLS + box) * MAP_CELLS + side];
            cost[i * n + j] = pushes;
            any = any || pushes < UNREACHABLE;
        }
        if (!any)
            return NO_SOLUTION;
    }
    const int sum = CheapestAssignment(cost, n);
    // Each box may have a target and still no full assignment exist: if two boxes reach only the
    // same target, in 3 and 4 pushes, the cheapest sum is 3 + UNREACHABLE.
    return sum >= UNREACHABLE ? NO_SOLUTION : sum;
}

} // namespace ld
