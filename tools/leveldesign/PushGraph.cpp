/*
 * Explores forward from the loaded position, numbering positions in the order their keys enter the
 * table, and then measures distances to the solved ones backwards. Build doubles as the
 * breadth-first queue: a cursor runs over the table while the pushes append to it. Successors lie
 * in one flat array cut up by offsets. PropagateBackwards needs all those offsets, so it runs only
 * after a complete build; until then m_toGoal is empty.
 */
#include "PushGraph.h"

#include "PushExpansion.h"

#include <algorithm>

namespace ld {

CPushGraph::CPushGraph(const CBoard& board, long nCap)
    : m_terrain(board), m_nBoxes(static_cast<int>(m_terrain.boxes.size())), m_table(m_nBoxes + 1)
{
    Build(nCap);
    if (m_bComplete)
        PropagateBackwards();
}

void CPushGraph::KeyOf(const std::vector<int>& boxes, int keeper, std::vector<uint8_t>& key)
{
    std::array<bool, MAP_CELLS> occupied{};
    std::vector<int> sorted(boxes);
    std::sort(sorted.begin(), sorted.end());
    key.assign(m_nBoxes + 1, 0);
    for (int i = 0; i < m_nBoxes; ++i) {
        occupied[sorted[i]] = true;
        key[i] = m_terrain.KeyOf(sorted[i]);
    }
    // Naming the region by its smallest cell gives every keeper cell in one region the same key.
    key[m_nBoxes] = m_terrain.KeyOf(m_flood.Run(m_terrain, occupied, keeper));
}

// Not const, because KeyOf runs the shared flood. The keeper must be a valid cell index, as it is
// looked up before any range check.
int CPushGraph::Find(const std::vector<int>& boxes, int keeper)
{
    if (static_cast<int>(boxes.size()) != m_nBoxes || !m_terrain.open[keeper])
        return -1;
    for (int c : boxes)
        if (!m_terrain.boxMayGo[c] || c == keeper)
            return -1;
    std::vector<uint8_t> key;
    KeyOf(boxes, keeper, key);
    return m_table.Find(key.data());
}

std::vector<int> CPushGraph::Boxes(int s) const
{
    std::vector<int> cells(m_nBoxes);
    for (int i = 0; i < m_nBoxes; ++i)
        cells[i] = m_terrain.CellOfKey(m_table.Key(s)[i]);
    return cells;
}

void CPushGraph::Build(long nCap)
{
    const CSearchTerrain& t = m_terrain;
    std::vector<uint8_t> key;
    KeyOf(t.boxes, t.keeper, key);
    m_table.FindOrAdd(key.data());

    std::vector<uint8_t> k(m_nBoxes + 1);
    m_edgeStart.push_back(0);
    for (int cursor = 0; cursor < m_table.Size(); ++cursor) {
        // The key is copied out because FindOrAdd may reallocate the table's storage while the
        // pushes are being visited.
        std::copy(m_table.Key(cursor), m_table.Key(cursor) + m_nBoxes + 1, k.begin());
        const bool fits = ForEachPush(t, k.data(), m_nBoxes, m_flood, [&](const uint8_t* next, CBoxPush) {
            const int found = m_table.FindOrAdd(next);
            // FindOrAdd gives -1 for a new key, which then sits last in the table.
            m_edges.push_back(found >= 0 ? found : m_table.Size() - 1);
            return m_table.Size() <= nCap;
        });
        if (!fits)
            return;
        m_edgeStart.push_back(static_cast<int>(m_edges.size()));
    }
    m_bComplete = true;
}

void CPushGraph::PropagateBackwards()
{
    const int n = Size();
    // Predecessor lists, the forward edges turned round.
    std::vector<int> predStart(n + 1, 0), preds(m_edges.size());
    // Counting one place up makes the running sum yield start offsets: counts 2, 0, 1 become 0, 2,
    // 2, 3.
    for (int e : m_edges)
        ++predStart[e + 1];
    for (int s = 0; s < n; ++s)
        predStart[s + 1] += predStart[s];
    std::vector<int> fill(predStart.begin(), predStart.end() - 1);
    for (int s = 0; s < n; ++s)
        for (int e = m_edgeStart[s]; e < m_edgeStart[s + 1]; ++e)
            preds[fill[m_edges[e]]++] = s;

    m_toGoal.assign(n, -1);
    std::vector<int> queue;
    for (int s = 0; s < n; ++s) {
        const uint8_t* k = m_table.Key(s);
        bool solved = true;
        for (int i = 0; i < m_nBoxes && solved; ++i)
            solved = m_terrain.target[m_terrain.CellOfKey(k[i])];
        if (solved) {
            m_toGoal[s] = 0;
            queue.push_back(s);
        }
    }
    for (size_t q = 0; q < queue.size(); ++q) {
        const int s = queue[q];
        for (int p = predStart[s]; p < predStart[s + 1]; ++p)
            if (m_toGoal[preds[p]] < 0) {
                // The first visit comes from the nearest solved position, so the depth is final
                // and duplicate edges are skipped.
                m_toGoal[preds[p]] = m_toGoal[s] + 1;
                queue.push_back(preds[p]);
            }
    }
    m_nSolvable = static_cast<int>(queue.size());
}

} // namespace ld
