// ld_generate W H BOXES SEED TRIES [PULLCAP] [WALLSHARE] [MINDEPTH] [KEEPSHARE] [OPEN]: builds random rooms of that size,
// puts targets in them, searches backwards by pulls from the solved position
// and prints the positions farthest from it as candidate maps with their
// figures and a solution.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "PullSearch.h"
#include "PushSearch.h"
#include "Replay.h"
#include "RoomGenerator.h"

using namespace ld;

namespace {

int Switches(const Board& b, const std::vector<Push>& path) {
    // follow each box by identity and count changes of the pushed box
    std::vector<int> id(b.w * b.h, -1);
    for (size_t i = 0; i < b.boxes.size(); ++i) id[b.boxes[i]] = (int)i;
    int last = -1, sw = 0;
    for (const Push& p : path) {
        int who = id[p.from];
        if (who != last) ++sw;
        last = who;
        id[p.from] = -1;
        id[p.from + kDx[p.dir] + kDy[p.dir] * b.w] = who;
    }
    return sw;
}

std::vector<int> PickTargets(const std::vector<std::string>& room, int n, std::mt19937& rng) {
    int h = (int)room.size(), w = (int)room[0].size();
    std::vector<int> floor;
    for (int y = 1; y + 1 < h; ++y)
        for (int x = 1; x + 1 < w; ++x)
            if (room[y][x] == ' ') floor.push_back(y * w + x);
    if ((int)floor.size() < n + 3) return {};
    std::shuffle(floor.begin(), floor.end(), rng);
    if (rng() % 2 == 0) return std::vector<int>(floor.begin(), floor.begin() + n);
    // a store: grow a patch from one cell, taking neighbours at random
    std::vector<int> pick{floor[0]};
    std::set<int> in{floor[0]};
    for (int guard = 0; (int)pick.size() < n && guard < 1000; ++guard) {
        int c = pick[rng() % pick.size()];
        int d = rng() % 4;
        int m = c + kDx[d] + kDy[d] * w;
        if (room[m / w][m % w] != ' ' || in.count(m)) continue;
        pick.push_back(m);
        in.insert(m);
    }
    if ((int)pick.size() < n) return {};
    return pick;
}


bool FloorConnected(const std::vector<std::string>& g) {
    int h = (int)g.size(), w = (int)g[0].size();
    std::vector<int> cells;
    for (int c = 0; c < w * h; ++c) if (g[c / w][c % w] != '+') cells.push_back(c);
    if (cells.empty()) return false;
    std::vector<uint8_t> seen(w * h, 0);
    std::vector<int> q{cells[0]};
    seen[cells[0]] = 1;
    for (size_t i = 0; i < q.size(); ++i)
        for (int d = 0; d < 4; ++d) {
            int m = q[i] + kDx[d] + kDy[d] * w;
            if (g[m / w][m % w] == '+' || seen[m]) continue;
            seen[m] = 1;
            q.push_back(m);
        }
    return q.size() == cells.size();
}

// Walls in dead floor that the solution never needs, so the map keeps only
// the room that matters. The pushes stay the same; the walks may change.
std::vector<std::string> Prune(std::vector<std::string> room, const std::vector<int>& targets,
                               const std::vector<int>& boxes, int keeper, const std::vector<Push>& path,
                               std::mt19937& rng, double keepShare) {
    int h = (int)room.size(), w = (int)room[0].size();
    std::set<int> fixed(targets.begin(), targets.end());
    fixed.insert(boxes.begin(), boxes.end());
    fixed.insert(keeper);
    std::vector<int> order(w * h);
    for (int i = 0; i < w * h; ++i) order[i] = i;
    for (bool changed = true; changed;) {
        changed = false;
        std::shuffle(order.begin(), order.end(), rng);
        Level cur = Compose(room, targets, boxes, keeper);
        for (int c : order) {
            if (cur.rows[c / w][c % w] != '*' || fixed.count(c)) continue;
            if ((rng() % 1000) < keepShare * 1000) continue;
            auto next = room;
            next[c / w][c % w] = '+';
            if (!FloorConnected(next)) continue;
            Level lv = Compose(next, targets, boxes, keeper);
            Board b = MakeBoard(lv);
            std::string moves;
            if (!PushesToMoves(b, path, moves) || !Replay(lv, moves, true).ok) continue;
            room.swap(next);
            changed = true;
            break;
        }
    }
    return room;
}

// Cuts rows and columns that hold no floor, keeping one ring of wall.
void Crop(std::vector<std::string>& room, std::vector<int*> cells) {
    int h = (int)room.size(), w = (int)room[0].size();
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (room[y][x] != '+') { x0 = std::min(x0, x); x1 = std::max(x1, x); y0 = std::min(y0, y); y1 = std::max(y1, y); }
    --x0; --y0; ++x1; ++y1;
    std::vector<std::string> out;
    for (int y = y0; y <= y1; ++y) out.push_back(room[y].substr(x0, x1 - x0 + 1));
    int nw = x1 - x0 + 1;
    for (int* c : cells) *c = (*c / w - y0) * nw + (*c % w - x0);
    room.swap(out);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) { std::fprintf(stderr, "usage: ld_generate W H BOXES SEED TRIES [PULLCAP] [WALLSHARE] [MINDEPTH]\n"); return 2; }
    int w = std::atoi(argv[1]), h = std::atoi(argv[2]), nb = std::atoi(argv[3]);
    unsigned seed = (unsigned)std::atol(argv[4]);
    int tries = std::atoi(argv[5]);
    long pullCap = argc > 6 ? std::atol(argv[6]) : 2000000;
    double share = argc > 7 ? std::atof(argv[7]) : -1;
    int minDepth = argc > 8 ? std::atoi(argv[8]) : 8;
    double keepShare = argc > 9 ? std::atof(argv[9]) : 0.0;
    int openExtra = argc > 10 ? std::atoi(argv[10]) : 0;
    std::mt19937 rng(seed);
    for (int t = 0; t < tries; ++t) {
        RoomStyle style;
        style.wallShare = share > 0 ? share : 0.12 + 0.2 * (rng() % 100) / 100.0;
        style.cornerCuts = rng() % 4;
        style.maxOpen2x2 = 2 + openExtra + (int)(rng() % std::max(2, (w * h) / 12));
        style.maxDeadEnds = rng() % 3;
        auto room = GenerateRoom(w, h, style, rng);
        if (room.empty()) continue;
        auto targets = PickTargets(room, nb, rng);
        if (targets.empty()) continue;
        int anyKeeper = -1;
        for (int y = 1; y + 1 < h && anyKeeper < 0; ++y)
            for (int x = 1; x + 1 < w; ++x)
                if (room[y][x] == ' ' && std::find(targets.begin(), targets.end(), y * w + x) == targets.end()) {
                    anyKeeper = y * w + x;
                    break;
                }
        Level solvedLv = Compose(room, targets, targets, anyKeeper);
        Board solved = MakeBoard(solvedLv);
        PullSearch pulls(solved);
        std::vector<int> tsorted = targets;
        std::sort(tsorted.begin(), tsorted.end());
        pulls.Run(tsorted, pullCap);
        int maxDepth = 0;
        for (int d : pulls.depth) maxDepth = std::max(maxDepth, d);
        if (maxDepth < minDepth) continue;
        // best state overall and best with a box already on a target
        std::set<int> tset(targets.begin(), targets.end());
        int best[2] = {-1, -1}, bestScore[2] = {-1, -1};
        for (int s = 0; s < pulls.table.Size(); ++s) {
            int dp = pulls.depth[s];
            if (dp < maxDepth - 2) continue;
            auto bx = pulls.Boxes(s);
            int on = 0;
            for (int c : bx) on += tset.count(c);
            if (on == nb) continue;
            int kind = on > 0 ? 1 : 0;
            int score = dp * 1000 + (int)(rng() % 1000);
            if (score > bestScore[kind]) { bestScore[kind] = score; best[kind] = s; }
        }
        for (int kind = 0; kind < 2; ++kind) {
            int s = best[kind];
            if (s < 0) continue;
            std::vector<int> region;
            for (int c : pulls.Region(s)) if (!tset.count(c)) region.push_back(c);
            if (region.empty()) continue;
            int keeper = region[rng() % region.size()];
            std::vector<Push> path = pulls.SolutionOf(s);
            std::vector<int> boxes = pulls.Boxes(s);
            std::vector<int> tg = targets;
            auto pruned = Prune(room, tg, boxes, keeper, path, rng, keepShare);
            std::vector<int*> refs;
            for (int& c : tg) refs.push_back(&c);
            for (int& c : boxes) refs.push_back(&c);
            refs.push_back(&keeper);
            for (Push& p : path) refs.push_back(&p.from);
            Crop(pruned, refs);
            Level lv = Compose(pruned, tg, boxes, keeper);
            Board b = MakeBoard(lv);
            std::string moves;
            if (!PushesToMoves(b, path, moves)) { std::fprintf(stderr, "internal: no walk\n"); continue; }
            ReplayResult rr = Replay(lv, moves, true);
            if (!rr.ok) { std::fprintf(stderr, "internal: replay failed %s\n", rr.why.c_str()); continue; }
            PushResult game = SearchPushes(b, kGamePool);
            int marks = 0, at = 0, floor = 0;
            for (auto& r : lv.rows) for (char c : r) { marks += c == '*'; at += c == '@'; floor += c != '+' && c != '-'; }
            std::printf("cand w=%d h=%d boxes=%d depth=%d states=%ld game=%s at=%d switches=%d marks=%d floor=%d pull=%d%s seed=%u.%d\n",
                        lv.w, lv.h, nb, pulls.depth[s], game.committed, game.GameSolves() ? "solves" : "beyond", at,
                        Switches(b, path), marks, floor, pulls.table.Size(), pulls.complete ? "" : "+", seed, t);
            for (auto& r : lv.rows) std::printf("%s\n", r.c_str());
            std::printf("sol %s\n\n", moves.c_str());
            std::fflush(stdout);
        }
    }
    return 0;
}
