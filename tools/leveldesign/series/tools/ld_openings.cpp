// ld_openings MAPS [N...] [--cap C]: the opening of each map (all when none
// is named), push by push. For every legal first push: the box and the way it
// goes, whether the map can still be solved after it and in how few pushes,
// whether a box is frozen off its target at once (a loss the player sees),
// and for a push that loses without showing it, how long it stays hidden:
// the most pushes the player can still make, each time by the shortest way,
// without any box freezing ("alive"), and the most boxes that can still be
// brought home. A map whose first choice is the puzzle has several such
// pushes, one way out, and losses that stay alive for a while.
//
// Built with the other design tools (VD_DESIGN_TOOLS), on the workshop's push graph.
#include "HiddenLoss.h"

#include "board/CatalogueText.h"
#include "board/MoveNotation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace ld;

namespace {

// Name of the direction a box moved from a to b.
const char* WayOf(int a, int b)
{
    const int d = b - a;
    if (d == 1)
        return "right";
    if (d == -1)
        return "left";
    if (d == GRID_COLS)
        return "down";
    if (d == -GRID_COLS)
        return "up";
    return "?";
}

void Report(int n, const std::string& codes, long cap)
{
    CBoard board;
    LoadCodes(board, codes.c_str());
    CPushGraph g(board, cap);
    if (!g.Complete()) {
        std::printf("map %d: push graph over %ld positions\n", n, cap);
        return;
    }
    const CSearchTerrain& t = g.Terrain();
    const int start = g.Find(t.boxes, t.keeper);
    const std::vector<int> before = g.Boxes(start);
    int legal = 0, good = 0, frozen = 0, hiddenShort = 0, minAlive = 1 << 30;
    std::printf("map %d: %d positions, %.0f%% solvable, fewest %d pushes\n", n, g.Size(),
                100.0 * g.SolvableCount() / g.Size(), g.ToGoal(start));
    for (const int* q = g.SuccessorsBegin(start); q != g.SuccessorsEnd(start); ++q) {
        ++legal;
        const std::vector<int> after = g.Boxes(*q);
        int from = -1, to = -1;
        for (int c : before)
            if (!std::binary_search(after.begin(), after.end(), c))
                from = c;
        for (int c : after)
            if (!std::binary_search(before.begin(), before.end(), c))
                to = c;
        const char* onto = t.target[to] && !t.target[from]   ? " onto a target"
                           : t.target[from] && !t.target[to] ? " off a target"
                                                             : "";
        std::printf("  box at column %d row %d %s%s: ", from % GRID_COLS, from / GRID_COLS, WayOf(from, to), onto);
        if (g.Solvable(*q)) {
            ++good;
            std::printf("solves in %d more\n", g.ToGoal(*q));
        } else if (FrozenOffTarget(t, after)) {
            ++frozen;
            std::printf("loses at once (a box frozen)\n");
        } else {
            const CHiddenLoss h = HowLongHidden(g, *q);
            minAlive = std::min(minAlive, h.alive);
            hiddenShort += h.alive < 4;
            std::printf("loses, alive for up to %d pushes, %zu of %zu boxes home at most (%ld positions)\n", h.alive,
                        static_cast<size_t>(h.mostHome), after.size(), h.positions);
        }
    }
    const bool key = legal >= 3 && good == 1 && frozen == 0 && hiddenShort == 0;
    std::printf("  %d legal, %d keep a solution, %d lose at once, shortest hidden loss %d: %s\n", legal, good, frozen,
                minAlive == 1 << 30 ? 0 : minAlive, key ? "key first push" : "not a key first push");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: ld_openings MAPS [N...] [--cap C]\n");
        return 2;
    }
    CMapsText maps;
    std::string error;
    if (!ReadMapsFile(argv[1], maps, error)) {
        std::fprintf(stderr, "ld_openings: %s\n", error.c_str());
        return 2;
    }
    long cap = DEFAULT_GRAPH_CAP;
    std::vector<int> which;
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--cap") && i + 1 < argc)
            cap = std::atol(argv[++i]);
        else {
            const int n = std::atoi(argv[i]);
            if (n < 1 || n > MAP_COUNT) {
                std::fprintf(stderr, "ld_openings: no map %s\n", argv[i]);
                return 2;
            }
            which.push_back(n);
        }
    }
    if (which.empty())
        for (int n = 1; n <= MAP_COUNT; ++n)
            if (!maps.rows[n - 1].empty())
                which.push_back(n);
    for (int n : which) {
        if (maps.rows[n - 1].empty()) {
            std::printf("map %d missing\n", n);
            continue;
        }
        Report(n, CodesFromRows(maps.rows[n - 1]), cap);
    }
    return 0;
}
