#include "LoneBox.h"

#include <algorithm>

namespace design {

std::vector<char> LoneBoxLive(const DesignMap& m, const Terrain& t)
{
    const int n = m.w * m.h;
    // region[b][c]: id of the keeper region of cell c while a box stands on b.
    std::vector<std::vector<int>> region(n);
    std::vector<int> regionCount(n, 0);
    for (int b = 0; b < n; ++b) {
        if (t.wall[b] || m.OnEdge(b))
            continue;
        std::vector<int>& r = region[b];
        r.assign(n, -1);
        int id = 0;
        for (int s = 0; s < n; ++s) {
            if (t.wall[s] || s == b || r[s] >= 0 || m.OnEdge(s))
                continue;
            std::vector<int> q{s};
            r[s] = id;
            for (size_t i = 0; i < q.size(); ++i)
                for (int d = 0; d < 4; ++d) {
                    const int c = m.Step(q[i], d);
                    if (t.wall[c] || c == b || r[c] >= 0)
                        continue;
                    r[c] = id;
                    q.push_back(c);
                }
            ++id;
        }
        regionCount[b] = id;
    }
    // Positions (b, region) as b * 4 + k would not do: regions can exceed 4 in
    // odd frames, so positions are numbered through an offset table.
    std::vector<int> first(n + 1, 0);
    for (int b = 0; b < n; ++b)
        first[b + 1] = first[b] + regionCount[b];
    const int positions = first[n];
    std::vector<std::vector<int>> into(positions);   // reverse edges
    for (int b = 0; b < n; ++b) {
        if (region[b].empty())
            continue;
        for (int d = 0; d < 4; ++d) {
            const int from = m.Step(b, (d + 2) % 4);   // keeper's cell
            const int to = m.Step(b, d);               // box's new cell
            if (t.wall[from] || t.wall[to] || region[to].empty())
                continue;
            const int k = region[b][from];
            if (k < 0)
                continue;
            const int k2 = region[to][b];   // the keeper ends where the box stood
            into[first[to] + k2].push_back(first[b] + k);
        }
    }
    std::vector<char> livePos(positions, 0);
    std::vector<int> q;
    for (int b = 0; b < n; ++b)
        if (t.target[b] && !region[b].empty())
            for (int k = 0; k < regionCount[b]; ++k) {
                livePos[first[b] + k] = 1;
                q.push_back(first[b] + k);
            }
    for (size_t i = 0; i < q.size(); ++i)
        for (int p : into[q[i]])
            if (!livePos[p]) {
                livePos[p] = 1;
                q.push_back(p);
            }
    std::vector<char> live(n, 0);
    for (int b = 0; b < n; ++b)
        for (int k = 0; k < regionCount[b]; ++k)
            if (livePos[first[b] + k])
                live[b] = 1;
    return live;
}

std::vector<char> WallsOnlyLive(const DesignMap& m, const Terrain& t)
{
    const int n = m.w * m.h;
    std::vector<char> live(n, 0);
    std::vector<int> q;
    for (int c = 0; c < n; ++c)
        if (t.target[c] && !m.OnEdge(c)) {
            live[c] = 1;
            q.push_back(c);
        }
    // Pull the box back: the keeper stands beside it and steps away.
    for (size_t i = 0; i < q.size(); ++i)
        for (int d = 0; d < 4; ++d) {
            const int keeper = m.Step(q[i], d);
            if (t.wall[keeper] || m.OnEdge(keeper))
                continue;
            const int away = m.Step(keeper, d);
            if (t.wall[away] || live[keeper])
                continue;
            live[keeper] = 1;
            q.push_back(keeper);
        }
    return live;
}

std::vector<int> BlindSpots(const DesignMap& m, const Terrain& t, int keeper, bool strict)
{
    const std::vector<char> live = strict ? LoneBoxLive(m, t) : WallsOnlyLive(m, t);
    std::vector<int> out;
    for (int c : FloorComponent(m, keeper))
        if (!live[c] && !t.dead[c])
            out.push_back(c);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace design
