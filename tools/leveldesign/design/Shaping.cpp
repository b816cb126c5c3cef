#include "Shaping.h"

#include "Frames.h"
#include "GameCheck.h"
#include "LoneBox.h"

#include <algorithm>
#include <set>

namespace design {

std::vector<int> PickTargets(const DesignMap& m, int count, int mode, std::mt19937& rng)
{
    std::vector<int> floor;
    for (int c = 0; c < m.w * m.h; ++c)
        if (m.At(c) == ' ')
            floor.push_back(c);
    if (static_cast<int>(floor.size()) < count + 4)
        return {};
    std::shuffle(floor.begin(), floor.end(), rng);
    if (mode < 0)
        mode = static_cast<int>(rng() % 2);
    if (mode == 0)
        return std::vector<int>(floor.begin(), floor.begin() + count);
    std::vector<int> pick{floor[0]};
    std::set<int> in{floor[0]};
    for (int guard = 0; static_cast<int>(pick.size()) < count && guard < 2000; ++guard) {
        const int c = pick[rng() % pick.size()];
        const int n = m.Step(c, static_cast<int>(rng() % 4));
        if (m.At(n) != ' ' || in.count(n))
            continue;
        pick.push_back(n);
        in.insert(n);
    }
    if (static_cast<int>(pick.size()) < count)
        return {};
    return pick;
}

// Walls up floor cells where a lone box is lost but no mark says so, until
// none is left (or one, when asked to keep it). Returns false when a blind
// spot cannot be walled without cutting the floor in two.
bool WallBlindSpots(DesignMap& m, int symmetry, bool keepOne, int& kept, int rounds)
{
    kept = -1;
    for (int round = 0; round < rounds; ++round) {
        const Terrain t = GameTerrain(m);
        const std::vector<char> live = LoneBoxLive(m);
        std::vector<int> blind;
        for (int c = 0; c < m.w * m.h; ++c)
            if (!t.wall[c] && !live[c] && !t.dead[c] && c != kept)
                blind.push_back(c);
        if (blind.empty())
            return true;
        if (keepOne && kept < 0) {
            kept = blind[0];
            continue;
        }
        bool walled = false;
        for (int c : blind) {
            const int mirror = MirrorCell(m, symmetry, c);
            if (m.At(c) == '.' || m.At(mirror) == '.')
                continue;
            DesignMap next = m;
            next.Set(c, '+');
            next.Set(mirror, '+');
            int first = -1, floor = 0;
            for (int k = 0; k < m.w * m.h; ++k)
                if (!next.IsWall(k)) {
                    ++floor;
                    if (first < 0)
                        first = k;
                }
            if (static_cast<int>(FloorComponent(next, first).size()) != floor)
                continue;
            m = next;
            walled = true;
            break;
        }
        if (!walled)
            return false;
    }
    return false;
}

// Walls that touch no floor, even at a corner, become outside; the map is cut
// to its floor with one ring of wall.
DesignMap Trim(const DesignMap& m, std::vector<int*> cells)
{
    int x0 = m.w, x1 = -1, y0 = m.h, y1 = -1;
    for (int c = 0; c < m.w * m.h; ++c)
        if (!m.IsWall(c)) {
            x0 = std::min(x0, c % m.w);
            x1 = std::max(x1, c % m.w);
            y0 = std::min(y0, c / m.w);
            y1 = std::max(y1, c / m.w);
        }
    --x0, --y0, ++x1, ++y1;
    DesignMap out;
    out.w = x1 - x0 + 1;
    out.h = y1 - y0 + 1;
    for (int y = y0; y <= y1; ++y)
        out.rows.push_back(m.rows[y].substr(x0, out.w));
    for (int c = 0; c < out.w * out.h; ++c) {
        if (!out.IsWall(c))
            continue;
        bool touches = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = c % out.w + dx, y = c / out.w + dy;
                if (x >= 0 && y >= 0 && x < out.w && y < out.h && !out.IsWall(y * out.w + x))
                    touches = true;
            }
        out.Set(c, touches ? '+' : '-');
    }
    for (int* p : cells)
        if (*p >= 0)
            *p = (*p / m.w - y0) * out.w + (*p % m.w - x0);
    return out;
}

// Walls up dead floor the solution does not need, some of it (keepShare of
// the cells stay), as long as the floor stays in one piece, the solution
// still plays with the guard on and no blind spot appears.
void Prune(DesignMap& m, const std::vector<Push>& pushes, int keeper, int kept, double keepShare, std::mt19937& rng)
{
    for (bool changed = true; changed;) {
        changed = false;
        const Terrain t = GameTerrain(m);
        std::vector<int> cells;
        for (int c = 0; c < m.w * m.h; ++c)
            if (m.At(c) == ' ' && t.dead[c])
                cells.push_back(c);
        std::shuffle(cells.begin(), cells.end(), rng);
        for (int c : cells) {
            if (std::uniform_real_distribution<double>(0, 1)(rng) < keepShare)
                continue;
            DesignMap next = m;
            next.Set(c, '+');
            if (static_cast<int>(FloorComponent(next, keeper).size()) !=
                static_cast<int>(FloorComponent(m, keeper).size()) - 1)
                continue;
            const Terrain nt = GameTerrain(next);
            const std::string moves = PushesToMoves(next, nt, pushes);
            if (moves.empty() || !ReplaysOnGame(next, moves) || !BlindSpots(next).empty())
                continue;
            if (kept >= 0 && nt.passOnly[kept])
                continue; // the kept cell must stay one the pass does not find
            m = next;
            changed = true;
            break;
        }
    }
}

// The deepest position of a search whose every box is pushed on the way to
// the solved position (the pushes `after` follow the search's own): one with
// no box on a target (kind 0), or one where a box starts on a target and is
// pushed all the same (kind 1). -1 when there is none.
int Deepest(const PullTree& tree, const Terrain& solved, const std::vector<Push>& after, int kind, std::mt19937& rng)
{
    const int maxDepth = tree.MaxDepth();
    int best = -1;
    double bestScore = -1e9;
    // The last few layers, sampled evenly: a slightly shallower position in
    // which every box moves beats the deepest one that leaves a box standing.
    int first = tree.Size();
    while (first > 0 && tree.Depth(first - 1) >= maxDepth - 6)
        --first;
    const int stride = std::max(1, (tree.Size() - first) / 6000);
    for (int s = tree.Size() - 1; s >= first; s -= stride) {
        const std::vector<int> boxes = tree.Boxes(s);
        int on = 0;
        for (int c : boxes)
            on += solved.target[c];
        if ((on > 0 ? 1 : 0) != kind)
            continue;
        bool keeperRoom = false;
        for (int c : tree.Region(s))
            keeperRoom = keeperRoom || !solved.target[c];
        if (!keeperRoom)
            continue;
        std::vector<Push> path = tree.Solution(s);
        path.insert(path.end(), after.begin(), after.end());
        std::vector<int> id(solved.w * solved.h, -1);
        for (size_t i = 0; i < boxes.size(); ++i)
            id[boxes[i]] = static_cast<int>(i);
        std::vector<char> moved(boxes.size(), 0);
        int last = -1, switches = 0;
        for (const Push& p : path) {
            const int who = id[p.from];
            switches += who != last;
            last = who;
            moved[who] = 1;
            id[p.from] = -1;
            id[p.from + kDx[p.dir] + kDy[p.dir] * solved.w] = who;
        }
        int never = 0;
        for (char c : moved)
            never += !c;
        const double score = tree.Depth(s) * 4 + switches * 2 - never * 30 + static_cast<double>(rng() % 100) / 50.0;
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

} // namespace design
