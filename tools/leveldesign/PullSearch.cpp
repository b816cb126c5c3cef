/*
 * Run records positions in m_table, and m_parent, m_depth and m_pushBack grow in step with it, so
 * one index s addresses all four. A key holds the box cells followed by the smallest cell of the
 * keeper's region; Boxes and Region decode it again. The accessors are meaningful only for indexes
 * that Run has added.
 */
#include "PullSearch.h"

#include "RegionFlood.h"

#include <algorithm>

namespace ld {

CPullSearch::CPullSearch(const CBoard& board)
    : m_terrain(board), m_nBoxes(static_cast<int>(m_terrain.boxes.size())), m_table(m_nBoxes + 1)
{
}

std::vector<int> CPullSearch::Boxes(int s) const
{
    const uint8_t* k = m_table.Key(s);
    std::vector<int> out(m_nBoxes);
    for (int i = 0; i < m_nBoxes; ++i)
        out[i] = m_terrain.CellOfKey(k[i]);
    return out;
}

std::vector<int> CPullSearch::Region(int s) const
{
    std::array<bool, MAP_CELLS> occupied{};
    for (int c : Boxes(s))
        occupied[c] = true;
    CRegionFlood flood;
    flood.Run(m_terrain, occupied, m_terrain.CellOfKey(m_table.Key(s)[m_nBoxes]));
    std::vector<int> cells = flood.Cells();
    std::sort(cells.begin(), cells.end());
    return cells;
}

std::vector<CBoxPush> CPullSearch::SolutionOf(int s) const
{
    std::vector<CBoxPush> out;
    // Each parent lies one pull nearer the solved position, so following the links gives the
    // pushes in playing order without a reversal.
    for (; m_parent[s] >= 0; s = m_parent[s])
        out.push_back(m_pushBack[s]);
    return out;
}

void CPullSearch::Run(long nCap)
{
    const CSearchTerrain& t = m_terrain;
    std::array<bool, MAP_CELLS> occupied{};
    std::vector<uint8_t> key(m_nBoxes + 1);
    CRegionFlood flood;
    for (int c : t.boxes)
        occupied[c] = true;

    // One start for every region of the solved position that touches a box.
    std::array<bool, MAP_CELLS> seen{};
    for (int c = 0; c < MAP_CELLS; ++c) {
        if (!t.open[c] || occupied[c] || seen[c])
            continue;
        const int lowest = flood.Run(t, occupied, c);
        bool touches = false;
        for (int r : flood.Cells()) {
            seen[r] = true;
            for (int d = 0; d < 4; ++d)
                touches = touches || occupied[r + StepOf(d)];
        }
        // With no box beside its region the keeper could not pull anything, so such a start would
        // lead nowhere.
        if (!touches)
            continue;
        for (int i = 0; i < m_nBoxes; ++i)
            key[i] = t.KeyOf(t.boxes[i]);
        key[m_nBoxes] = t.KeyOf(lowest);
        m_table.FindOrAdd(key.data());
        // Parent -1 marks a start; SolutionOf stops there and never reads the dummy push.
        m_parent.push_back(-1);
        m_depth.push_back(0);
        m_pushBack.push_back({-1, -1});
    }

    std::array<bool, MAP_CELLS> region{};
    // The table doubles as the queue: new positions go to its end while the loop runs, so depths
    // come out in ascending order.
    for (int cursor = 0; cursor < m_table.Size(); ++cursor) {
        const std::vector<int> boxCells = Boxes(cursor);
        const std::vector<uint8_t> k(m_table.Key(cursor), m_table.Key(cursor) + m_nBoxes + 1);
        occupied.fill(false);
        for (int c : boxCells)
            occupied[c] = true;
        flood.Run(t, occupied, t.CellOfKey(k[m_nBoxes]));
        // The region is copied out because the floods for the children below reuse the same flood
        // object.
        region.fill(false);
        for (int c : flood.Cells())
            region[c] = true;
        for (int i = 0; i < m_nBoxes; ++i) {
            const int a = boxCells[i];
            for (int d = 0; d < 4; ++d) {
                // The keeper on b steps on to c; the box follows onto b.
                const int b = a + StepOf(d), c = b + StepOf(d);
                // Since region[b] holds, b is already known to be open and free of boxes.
                if (!region[b] || !t.open[c] || occupied[c] || !t.boxMayGo[b])
                    continue;
                // The pull is made on occupied just for the flood and then undone, so the next
                // direction starts from the parent position again.
                occupied[a] = false;
                occupied[b] = true;
                const int lowest = flood.Run(t, occupied, c);
                occupied[b] = false;
                occupied[a] = true;
                MovedKey(k.data(), m_nBoxes, i, t.KeyOf(b), t.KeyOf(lowest), key.data());
                if (m_table.FindOrAdd(key.data()) >= 0)
                    continue;
                m_parent.push_back(cursor);
                m_depth.push_back(m_depth[cursor] + 1);
                // The forward push undoes the pull: a box pulled from 45 to 46 is pushed from 46
                // in the opposite direction, which is two places on in the direction order.
                m_pushBack.push_back({b, (d + 2) % 4});
                // Stopping at the cap leaves m_bComplete false, even if no further position
                // existed.
                if (m_table.Size() >= nCap)
                    return;
            }
        }
    }
    m_bComplete = true;
}

} // namespace ld
