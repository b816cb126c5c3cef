// ld_check MAPS SOLUTIONS [--search]: checks every rule of the catalogue,
// replays every solution, and with --search runs the game-style push search on
// every map and reports how many it solves within the game's pool.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

#include "PushSearch.h"
#include "Replay.h"

using namespace ld;

namespace {

// Raised by both Expect and Count; main turns any value above zero into exit code 1.
int g_failures = 0;

// Prints only on failure and never stops the run, so one run lists everything that is wrong.
void Expect(bool ok, const std::string& what) {
    if (!ok) { ++g_failures; std::printf("FAIL %s\n", what.c_str()); }
}

// Prints its line whether or not the figure matches, so the totals can be read from a passing run
// too.
void Count(const char* name, long got, long want) {
    std::printf("%-44s %6ld (want %ld) %s\n", name, got, want, got == want ? "ok" : "FAIL");
    if (got != want) ++g_failures;
}

// Floods from the keeper through everything but '+', boxes included, and fails on reaching the
// border or an outside cell '-'. It needs a valid keeper cell to start from.
bool Closed(const Level& lv) {
    Board b = MakeBoard(lv);
    std::vector<uint8_t> seen(lv.w * lv.h, 0);
    std::vector<int> q{b.keeper};
    seen[b.keeper] = 1;
    for (size_t i = 0; i < q.size(); ++i) {
        int x = q[i] % lv.w, y = q[i] / lv.w;
        // Must come before the neighbours are looked at: once the border is ruled out, all four
        // neighbours lie on the board.
        if (x == 0 || y == 0 || x == lv.w - 1 || y == lv.h - 1) return false;
        if (lv.At(x, y) == '-') return false;
        for (int d = 0; d < 4; ++d) {
            int c = (y + kDy[d]) * lv.w + x + kDx[d];
            if (seen[c] || lv.At(x + kDx[d], y + kDy[d]) == '+') continue;
            seen[c] = 1;
            q.push_back(c);
        }
    }
    return true;
}

// The map with its marks cleared, in its least form under the eight symmetries.
std::string Shape(const Level& lv) {
    std::string best;
    for (int s = 0; s < 8; ++s) {
        // Bit 4 of s swaps the axes, bits 1 and 2 flip the source column and row. For a 9 x 7 map,
        // s = 4 writes a 7 x 9 text whose cell (2, 5) is read from (5, 2).
        int w = (s & 4) ? lv.h : lv.w, h = (s & 4) ? lv.w : lv.h;
        // The size goes in front so that maps with the same run of cells but another width cannot
        // look equal.
        std::string out = std::to_string(w) + "x" + std::to_string(h) + ":";
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int sx = (s & 4) ? y : x, sy = (s & 4) ? x : y;
                if (s & 1) sx = lv.w - 1 - sx;
                if (s & 2) sy = lv.h - 1 - sy;
                char c = lv.At(sx, sy);
                out += c == '*' ? ' ' : c;
            }
        // Keeping the smallest of the eight texts gives turned or mirrored copies the same string,
        // so main can find repeats by a plain map lookup.
        if (best.empty() || out < best) best = out;
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) { std::fprintf(stderr, "usage: ld_check MAPS SOLUTIONS [--search]\n"); return 2; }
    // The flag counts only as the third argument; anything else there leaves the search off.
    bool search = argc > 3 && !std::strcmp(argv[3], "--search");
    std::map<int, Level> maps;
    std::map<int, std::string> sols;
    std::string err;
    if (!ReadCatalogue(argv[1], maps, err) || !ReadSolutions(argv[2], sols, err)) {
        std::fprintf(stderr, "%s\n", err.c_str());
        return 1;
    }
    // Maps left out of the "designed" figures below; every other number counts as designed.
    const std::set<int> fixedMaps = {1, 2, 3, 4, 5, 6, 9, 11, 20, 31, 32, 70, 92, 98, 134};
    // For these maps, the exact number of stored '*' cells that the marking pass would not set
    // itself. All others must have none.
    const std::map<int, int> oddMarks = {{31, 2}, {32, 2}, {70, 3}, {133, 1}};
    long totalMarks = 0, atMaps = 0, narrow = 0, low = 0, either = 0, dollar = 0, with16 = 0, high12 = 0;
    long designedMarks = 0, designedAt = 0, designedNarrow = 0, designedLow = 0, designedEither = 0;
    long solvable = 0, beyond = 0, solvableMargin = 0;
    std::map<std::string, int> shapes;
    for (int n = 1; n <= 134; ++n) {
        std::string tag = "map " + std::to_string(n) + ": ";
        // A missing map counts as one failure and adds nothing to the totals.
        if (!maps.count(n)) { Expect(false, tag + "missing"); continue; }
        const Level& lv = maps[n];
        Board b = MakeBoard(lv);
        int keepers = 0, boxes = 0, targets = 0, marks = 0, odd = 0, at = 0, added = 0;
        for (int y = 0; y < lv.h; ++y)
            for (int x = 0; x < lv.w; ++x) {
                char c = lv.At(x, y);
                int cell = y * lv.w + x;
                // '$' counts as keeper and target, '@' as box and target, so the comparison of
                // boxes with targets below holds for combined cells as well.
                keepers += c == '^' || c == '$';
                boxes += c == '#' || c == '@';
                targets += c == '.' || c == '@' || c == '$';
                at += c == '@';
                dollar += c == '$';
                if (c == '$') Expect(n == 98, tag + "'$' outside map 98");
                if (c == '*') { ++marks; if (!b.passMark[cell]) ++odd; }
                // The opposite case, a blank cell the pass would mark, is only printed and is not
                // a failure.
                if (c == ' ' && b.passMark[cell]) ++added;
                if ((c == '#' || c == '@') && b.dead[cell]) Expect(false, tag + "box on a dead cell");
                bool edge = x == 0 || y == 0 || x == lv.w - 1 || y == lv.h - 1;
                if (edge) Expect(c == '+' || c == '-', tag + "edge cell not wall or outside");
            }
        Expect(lv.w >= 6 && lv.w <= 20 && lv.h >= 6 && lv.h <= 16, tag + "size out of range");
        if (n == 134) Expect(lv.w == 20 && lv.h == 16, tag + "not 20 x 16");
        else Expect(lv.w <= 19 && lv.h <= 12, tag + "too large");
        // Together with the limit above, this leaves 18 as the greatest width for the maps other
        // than 92 and 134.
        if (lv.w == 19) Expect(n == 92, tag + "19 wide");
        high12 += lv.h == 12;
        Expect(keepers == 1, tag + "keeper count");
        Expect(boxes == targets && boxes >= 3 && boxes <= 16, tag + "boxes and targets");
        with16 += boxes == 16;
        Expect(Closed(lv), tag + "not closed");
        // Map 1 must store no marks at all, and every other map at least one.
        Expect(n == 1 ? marks == 0 : marks > 0, tag + "stored marks");
        int wantOdd = oddMarks.count(n) ? oddMarks.at(n) : 0;
        Expect(odd == wantOdd, tag + "marks the pass would not set: " + std::to_string(odd));
        totalMarks += marks;
        atMaps += at > 0;
        narrow += lv.w < 10;
        low += lv.h < 8;
        either += lv.w < 10 || lv.h < 8;
        bool designed = !fixedMaps.count(n);
        if (designed) {
            designedMarks += marks;
            designedAt += at > 0;
            designedNarrow += lv.w < 10;
            designedLow += lv.h < 8;
            designedEither += lv.w < 10 || lv.h < 8;
        }
        std::string shape = Shape(lv);
        // Only map 32 may repeat a shape, and only that of map 31. The entry is then overwritten,
        // so a further copy would be reported against the latest number.
        if (shapes.count(shape) && !(n == 32 && shapes[shape] == 31))
            Expect(false, tag + "repeats map " + std::to_string(shapes[shape]));
        shapes[shape] = n;

        // the shipped solution
        int pushes = -1;
        // Without a solution pushes stays at -1, which also switches off the fewest-pushes check
        // further down.
        if (!sols.count(n)) Expect(false, tag + "no solution");
        else {
            const std::string& mv = sols[n];
            ReplayResult on = Replay(lv, mv, true);
            // These three solutions must be refused with the guard on and complete with it off, so
            // their push count comes from the second replay.
            if (n == 31 || n == 32 || n == 70) {
                ReplayResult off = Replay(lv, mv, false);
                Expect(!on.ok && on.refusedByGuard, tag + "guard does not refuse");
                Expect(off.ok, tag + "guard-off replay: " + off.why);
                pushes = off.pushes;
            } else {
                Expect(on.ok, tag + "replay: " + on.why + " at " + std::to_string(on.failedAt));
                pushes = on.pushes;
            }
        }
        std::string game = "-";
        long states = 0;
        if (search) {
            PushResult r = SearchPushes(b, kGamePool);
            states = r.committed;
            // "none" means the search ran out of positions without a solution; "beyond" means it
            // stopped before settling the matter.
            game = r.GameSolves() ? "solves" : (r.exhausted ? "none" : "beyond");
            if (designed) {
                if (r.GameSolves()) { ++solvable; if (r.committed < 200000) ++solvableMargin; }
                else ++beyond;
                if (r.GameSolves()) Expect(r.pushes >= 8, tag + "solvable in fewer than 8 pushes");
            }
            // The three guard maps are left out because their solutions do not complete under the
            // guard.
            if (r.GameSolves() && pushes >= 0 && n != 31 && n != 32 && n != 70)
                Expect(pushes == r.pushes, tag + "shipped solution is not the fewest pushes");
        }
        std::printf("%3d %2dx%-2d boxes=%2d marks=%3d added=%2d at=%d pushes=%3d %s states=%ld\n", n, lv.w, lv.h,
                    boxes, marks, added, at, pushes, game.c_str(), states);
    }
    // Counts whatever the catalogue holds, so a map numbered outside 1 to 134 shows up here
    // although the loop never visits it.
    Count("maps", (long)maps.size(), 134);
    Count("stored marks", totalMarks, 1377);
    Count("maps with '@'", atMaps, 59);
    Count("'$' cells", dollar, 1);
    Count("maps narrower than 10", narrow, 106);
    Count("maps lower than 8", low, 44);
    // A map that is both narrow and low counts once: 106 + 44 - 112 leaves 38 that are both.
    Count("maps narrower or lower", either, 112);
    Count("designed: stored marks", designedMarks, 1192);
    Count("designed: maps with '@'", designedAt, 53);
    Count("designed: narrower than 10", designedNarrow, 98);
    Count("designed: lower than 8", designedLow, 39);
    Count("designed: narrower or lower", designedEither, 101);
    Expect(with16 >= 1, "no map with 16 boxes");
    Expect(high12 >= 1, "no map 12 high");
    if (search) {
        std::printf("designed maps the game's search solves: %ld (%ld under 200000 states), beyond its pool: %ld\n",
                    solvable, solvableMargin, beyond);
        Expect(solvableMargin >= 80, "fewer than 80 designed maps within the pool");
        Expect(beyond >= 10, "fewer than 10 designed maps beyond the pool");
    }
    std::printf("%s: %d failures\n", g_failures ? "FAIL" : "ok", g_failures);
    // Exit code 1 also stands for unreadable input, and 2 for wrong usage.
    return g_failures ? 1 : 0;
}
