// ld_solve MAPS [N...] [--cap C] [--guard-off]: runs the game-style push search on maps
// and prints pushes, committed states and a move string.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "PushSearch.h"
#include "Replay.h"

int main(int argc, char** argv) {
    if (argc < 2) { std::fprintf(stderr, "usage: ld_solve MAPS [N...] [--cap C] [--guard-off]\n"); return 2; }
    std::map<int, ld::Level> maps;
    std::string err;
    if (!ld::ReadCatalogue(argv[1], maps, err)) { std::fprintf(stderr, "%s\n", err.c_str()); return 1; }
    long cap = ld::kGamePool;
    bool guardOff = false;
    std::vector<int> which;
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--cap") && i + 1 < argc) cap = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--guard-off")) guardOff = true;
        else which.push_back(std::atoi(argv[i]));
    }
    if (which.empty()) for (auto& [n, lv] : maps) which.push_back(n);
    for (int n : which) {
        if (!maps.count(n)) { std::printf("%d missing\n", n); continue; }
        const ld::Level& lv = maps[n];
        ld::Board b = ld::MakeBoard(lv, !guardOff);
        ld::PushResult r = ld::SearchPushes(b, cap);
        std::string moves;
        if (r.solved) ld::PushesToMoves(b, r.path, moves);
        std::printf("%d pushes=%d committed=%ld game=%s %s\n", n, r.pushes, r.committed,
                    r.GameSolves() ? "solves" : (r.exhausted ? "no-solution" : "gives-up"), moves.c_str());
    }
    return 0;
}
