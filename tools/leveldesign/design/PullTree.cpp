/*
 * Searches backwards by pulling boxes, storing each position once as a byte key: the sorted box
 * cells, then the lowest cell of the keeper's region. Run or RunFrom adds the starting positions
 * through AddRoot, and Expand then grows the table breadth first. A position is its index in
 * m_table, and m_parent, m_depth and m_push share that index, so they must grow together with the
 * table.
 */
#include "PullTree.h"

#include <algorithm>
#include <cstring>

namespace design {

// Keeps a reference to t, which must outlive the tree. Three boxes give 8-byte keys. Run needs at
// least as many targets as t.boxes has entries, since AddRoot reads m_boxes cells.
PullTree::PullTree(const Terrain& t)
    : m_t(t), m_boxes(static_cast<int>(t.boxes.size())), m_keySize(2 * (m_boxes + 1)), m_table(m_keySize)
{
}

// Cells are stored as two bytes, so maps up to the grid's full size fit.
static void PutCell(uint8_t* p, int c)
{
    // High byte first: cell 300 is stored as 1, 44.
    p[0] = static_cast<uint8_t>(c >> 8);
    p[1] = static_cast<uint8_t>(c);
}
static int GetCell(const uint8_t* p)
{
    return (p[0] << 8) | p[1];
}

// Returns the lowest cell reached, which names the region whichever of its cells the flood starts
// from. Neighbours are not bounds-checked, so wall must enclose the floor.
int PullTree::Flood(const std::vector<char>& occupied, int start, std::vector<int>* cells) const
{
    std::vector<int>& q = cells ? *cells : m_scratch;
    q.assign(1, start);
    if (m_stamp.empty())
        m_stamp.assign(m_t.w * m_t.h, 0);
    // A new number makes the marks of earlier floods stale without clearing the array.
    const uint32_t mark = ++m_mark;
    m_stamp[start] = mark;
    int lo = start;
    for (size_t i = 0; i < q.size(); ++i) {
        lo = std::min(lo, q[i]);
        for (int d = 0; d < 4; ++d) {
            const int n = q[i] + kDx[d] + kDy[d] * m_t.w;
            if (m_stamp[n] == mark || m_t.wall[n] || occupied[n])
                continue;
            m_stamp[n] = mark;
            q.push_back(n);
        }
    }
    return lo;
}

std::vector<int> PullTree::Boxes(int s) const
{
    std::vector<int> out(m_boxes);
    for (int i = 0; i < m_boxes; ++i)
        out[i] = GetCell(m_table.Key(s) + 2 * i);
    return out;
}

std::vector<int> PullTree::Region(int s) const
{
    std::vector<char> occ(m_t.w * m_t.h, 0);
    for (int c : Boxes(s))
        occ[c] = 1;
    std::vector<int> cells;
    Flood(occ, GetCell(m_table.Key(s) + 2 * m_boxes), &cells);
    std::sort(cells.begin(), cells.end());
    return cells;
}

std::vector<Push> PullTree::Solution(int s) const
{
    std::vector<Push> out;
    // Each stored push leads towards the parent, so climbing to the root already yields playing
    // order.
    for (; m_parent[s] >= 0; s = m_parent[s])
        out.push_back(m_push[s]);
    return out;
}

// Builds the key the way Expand does, so box order and the keeper's exact cell within its region
// make no difference.
int PullTree::Find(const std::vector<int>& boxes, int keeper) const
{
    std::vector<int> sorted = boxes;
    std::sort(sorted.begin(), sorted.end());
    std::vector<char> occ(m_t.w * m_t.h, 0);
    for (int c : sorted)
        occ[c] = 1;
    std::vector<uint8_t> key(m_keySize);
    for (int i = 0; i < m_boxes; ++i)
        PutCell(&key[2 * i], sorted[i]);
    PutCell(&key[2 * m_boxes], Flood(occ, keeper, nullptr));
    return m_table.Find(key.data());
}

void PullTree::AddRoot(const std::vector<int>& sorted, int regionCell)
{
    std::vector<uint8_t> key(m_keySize);
    for (int i = 0; i < m_boxes; ++i)
        PutCell(&key[2 * i], sorted[i]);
    PutCell(&key[2 * m_boxes], regionCell);
    // Zero or more means the position is already known; only a new one may extend the parallel
    // arrays.
    if (m_table.FindOrAdd(key.data()) >= 0)
        return;
    m_parent.push_back(-1);
    m_depth.push_back(0);
    m_push.push_back({-1, -1});
}

void PullTree::Run(long cap)
{
    const int n = m_t.w * m_t.h, w = m_t.w;
    std::vector<int> goal;
    for (int c = 0; c < n; ++c)
        if (m_t.target[c])
            goal.push_back(c);
    std::vector<char> occ(n, 0), seen(n, 0);
    for (int c : goal)
        occ[c] = 1;
    std::vector<int> cells;
    for (int c = 0; c < n; ++c) {
        if (m_t.wall[c] || occ[c] || seen[c])
            continue;
        const int lo = Flood(occ, c, &cells);
        bool touches = false;
        for (int r : cells) {
            seen[r] = 1;
            for (int d = 0; d < 4; ++d)
                touches = touches || occ[r + kDx[d] + kDy[d] * w];
        }
        // A keeper region that borders no box cannot start a pull.
        if (touches)
            AddRoot(goal, lo);
    }
    Expand(cap);
}

void PullTree::RunFrom(const std::vector<int>& boxes, int keeper, long cap)
{
    std::vector<int> sorted = boxes;
    std::sort(sorted.begin(), sorted.end());
    std::vector<char> occ(m_t.w * m_t.h, 0);
    for (int c : sorted)
        occ[c] = 1;
    AddRoot(sorted, Flood(occ, keeper, nullptr));
    Expand(cap);
}

void PullTree::Expand(long cap)
{
    const int n = m_t.w * m_t.h, w = m_t.w;
    std::vector<char> occ(n, 0);
    std::vector<uint8_t> key(m_keySize);
    std::vector<int> cells;
    std::vector<char> region(n, 0);
    // The table doubles as the queue: Size() grows while the loop runs, and depths never decrease
    // along it.
    for (int cursor = 0; cursor < Size(); ++cursor) {
        const std::vector<int> boxes = Boxes(cursor);
        std::fill(occ.begin(), occ.end(), 0);
        for (int c : boxes)
            occ[c] = 1;
        Flood(occ, GetCell(m_table.Key(cursor) + 2 * m_boxes), &cells);
        std::fill(region.begin(), region.end(), 0);
        for (int c : cells)
            region[c] = 1;
        for (int i = 0; i < m_boxes; ++i) {
            const int a = boxes[i];
            for (int d = 0; d < 4; ++d) {
                const int step = kDx[d] + kDy[d] * w;
                const int b = a + step, c = b + step; // keeper on b steps to c, the box follows onto b
                // b lying in the region already rules out wall and boxes there; c needs its own
                // test.
                if (!region[b] || m_t.wall[c] || occ[c] || m_t.dead[b])
                    continue;
                // The box is moved only for this flood and put back, because occ serves the
                // remaining pulls of this position.
                occ[a] = 0;
                occ[b] = 1;
                const int lo = Flood(occ, c, nullptr);
                occ[b] = 0;
                occ[a] = 1;
                std::vector<int> next = boxes;
                next[i] = b;
                std::sort(next.begin(), next.end());
                for (int j = 0; j < m_boxes; ++j)
                    PutCell(&key[2 * j], next[j]);
                PutCell(&key[2 * m_boxes], lo);
                if (m_table.FindOrAdd(key.data()) >= 0)
                    continue;
                m_parent.push_back(cursor);
                m_depth.push_back(static_cast<uint16_t>(m_depth[cursor] + 1));
                // The undoing push starts at b in the opposite direction, two steps on in kDx/kDy:
                // d 3 gives 1.
                m_push.push_back({b, (d + 2) % 4});
                // Stopping here leaves m_complete false, though the positions found so far keep
                // valid depths and parents.
                if (Size() >= cap)
                    return;
            }
        }
    }
    m_complete = true;
}

} // namespace design
