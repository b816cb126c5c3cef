// ld_keyfirst MAPS N [--cap C] [--best K] [--min-legal L] [--min-hidden H]:
// proposes starts for a map whose first choice is the puzzle. Over every
// position the keeper can reach from map N's start (its whole push graph),
// keeps those where at least L pushes are legal, no box is frozen off a
// target after any of them, exactly one of them keeps a solution, and every
// other one stays alive (no box frozen) for at least H more pushes. The K of
// them with the most pushes still to go are printed as maps, the keeper on a
// cell of its region, ready for ld_solve and ld_report.
//
// Built with the other design tools (VD_DESIGN_TOOLS).
#include "HiddenLoss.h"

#include "board/CatalogueText.h"
#include "board/MoveNotation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace ld;

namespace {

struct CStart {
    int position, toGoal, legal, hidden;
};

// A cell of the keeper's region in position s that is plain floor in rows
// (so no stored mark is lost under the keeper), else one off the targets, or -1.
int KeeperCellOff(const CPushGraph& g, int s, const std::vector<std::string>& rows)
{
    const CSearchTerrain& t = g.Terrain();
    const std::vector<int> boxes = g.Boxes(s);
    std::array<bool, MAP_CELLS> occupied{};
    for (int c : boxes)
        occupied[c] = true;
    CRegionFlood flood;
    flood.Run(t, occupied, g.KeeperCell(s));
    int other = -1;
    for (int c = 0; c < MAP_CELLS; ++c)
        if (flood.Reached(c) && !t.target[c] && !occupied[c]) {
            const char code = rows[c / GRID_COLS][c % GRID_COLS];
            if (code == ' ' || code == '#' || code == '^')
                return c;
            if (other < 0)
                other = c;
        }
    return other;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: ld_keyfirst MAPS N [--cap C] [--best K] [--min-legal L] [--min-hidden H]\n");
        return 2;
    }
    CMapsText maps;
    std::string error;
    if (!ReadMapsFile(argv[1], maps, error)) {
        std::fprintf(stderr, "ld_keyfirst: %s\n", error.c_str());
        return 2;
    }
    const int n = std::atoi(argv[2]);
    if (n < 1 || n > MAP_COUNT || maps.rows[n - 1].empty()) {
        std::fprintf(stderr, "ld_keyfirst: no map %s\n", argv[2]);
        return 2;
    }
    long cap = DEFAULT_GRAPH_CAP;
    int best = 5, minLegal = 3, minHidden = 4;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--cap"))
            cap = std::atol(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--best"))
            best = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--min-legal"))
            minLegal = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--min-hidden"))
            minHidden = std::atoi(argv[i + 1]);
    }
    const std::vector<std::string>& rows = maps.rows[n - 1];
    CBoard board;
    LoadCodes(board, CodesFromRows(rows).c_str());
    CPushGraph g(board, cap);
    if (!g.Complete()) {
        std::fprintf(stderr, "ld_keyfirst: map %d has more than %ld positions\n", n, cap);
        return 1;
    }
    const CSearchTerrain& t = g.Terrain();
    std::vector<CStart> found;
    for (int s = 0; s < g.Size(); ++s) {
        if (!g.Solvable(s) || g.LegalPushes(s) < minLegal)
            continue;
        int good = 0;
        bool frozen = false;
        for (const int* q = g.SuccessorsBegin(s); q != g.SuccessorsEnd(s) && !frozen; ++q) {
            good += g.Solvable(*q);
            frozen = FrozenOffTarget(t, g.Boxes(*q));
        }
        if (frozen || good != 1)
            continue;
        int hidden = 1 << 30;
        for (const int* q = g.SuccessorsBegin(s); q != g.SuccessorsEnd(s) && hidden >= minHidden; ++q)
            if (!g.Solvable(*q))
                hidden = std::min(hidden, HowLongHidden(g, *q).alive);
        if (hidden >= minHidden)
            found.push_back({s, g.ToGoal(s), g.LegalPushes(s), hidden});
    }
    std::sort(found.begin(), found.end(), [](const CStart& a, const CStart& b) {
        return a.toGoal != b.toGoal ? a.toGoal > b.toGoal : a.hidden > b.hidden;
    });
    std::printf("# map %d: %zu starts whose first choice is the puzzle\n", n, found.size());
    int printed = 0;
    for (const CStart& f : found) {
        if (printed >= best)
            break;
        const int keeper = KeeperCellOff(g, f.position, rows);
        if (keeper < 0)
            continue;
        std::vector<std::string> out = rows;
        for (std::string& r : out)
            for (char& c : r)
                c = c == '#' || c == '^' ? ' ' : c == '@' || c == '$' ? '.' : c;
        for (int c : g.Boxes(f.position)) {
            char& at = out[c / GRID_COLS][c % GRID_COLS];
            at = at == '.' ? '@' : '#';
        }
        out[keeper / GRID_COLS][keeper % GRID_COLS] = '^';
        ++printed;
        std::printf("# %d pushes to go, %d legal, losses alive for at least %d\nmap %d\n", f.toGoal, f.legal, f.hidden,
                    printed);
        for (const std::string& r : out)
            std::printf("%s\n", r.c_str());
        std::printf("\n");
    }
    return 0;
}
