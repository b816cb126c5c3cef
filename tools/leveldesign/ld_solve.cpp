// ld_solve MAPS [N...] [--cap C] [--guard-off] [--bound] [--solutions FILE]: for each
// map (all when none is named), the built-in search's status and states, then
// the workshop's deeper search with up to C positions (default 30000000): the
// fewest pushes and a move string for them. With --solutions, also whether
// the shipped solution takes the fewest pushes ("proven fewest"), more
// ("longer"), or whether the deeper search ran out first ("unproven").
// --guard-off searches with the stored marks cleared (the pass's marks stay),
// for the maps whose stored marks block every solution. --bound runs the
// best-first search instead of the breadth-first one (BoundSearch.h): the
// same fewest pushes, found with far fewer positions on large maps; it also
// prints the start position's lower bound; with --solutions it only looks
// for a solution shorter than a shipped one that completes the map, and
// "none-shorter" proves the shipped one fewest.
#include "BoundSearch.h"
#include "BuiltinSearch.h"
#include "DeepSearch.h"
#include "MovesFromPushes.h"
#include "SolutionTrace.h"

#include "board/CatalogueText.h"
#include "board/MoveNotation.h"
#include "solver/SolverStatus.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace ld;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: ld_solve MAPS [N...] [--cap C] [--guard-off] [--bound] [--solutions FILE]\n");
        return 2;
    }
    CMapsText maps;
    std::map<int, std::string> solutions;
    std::string error;
    if (!ReadMapsFile(argv[1], maps, error)) {
        std::fprintf(stderr, "ld_solve: %s\n", error.c_str());
        return 2;
    }
    long cap = 30000000;
    bool guardOff = false, shipped = false, bounded = false;
    std::vector<int> which;
    for (int i = 2; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--cap") && i + 1 < argc)
            cap = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--guard-off"))
            guardOff = true;
        else if (!std::strcmp(argv[i], "--bound"))
            bounded = true;
        else if (!std::strcmp(argv[i], "--solutions") && i + 1 < argc) {
            shipped = true;
            if (!ReadSolutionsFile(argv[++i], solutions, error)) {
                std::fprintf(stderr, "ld_solve: %s\n", error.c_str());
                return 2;
            }
        } else {
            const int n = std::atoi(argv[i]);
            if (n < 1 || n > MAP_COUNT) {
                std::fprintf(stderr, "ld_solve: no map %s\n", argv[i]);
                return 2;
            }
            which.push_back(n);
        }
    }
    if (which.empty())
        for (int n = 1; n <= MAP_COUNT; ++n)
            which.push_back(n);

    CBoard board;
    for (int n : which) {
        if (maps.rows[n - 1].empty()) {
            std::printf("%d missing\n", n);
            continue;
        }
        const std::string codes = CodesFromRows(maps.rows[n - 1]);
        LoadCodes(board, codes.c_str());
        const CBuiltinResult builtin = RunBuiltinSearch(board);

        const auto s = solutions.find(n);
        CSolutionTrace trace;
        if (shipped && s != solutions.end())
            trace = TraceSolution(board, codes.c_str(), s->second);
        // A shipped solution that completes the map need only be beaten.
        const bool known = shipped && s != solutions.end() && trace.replay == EReplay::COMPLETES;

        std::string searched = codes;
        if (guardOff)
            std::replace(searched.begin(), searched.end(), CELL_DEAD, CELL_FLOOR);
        LoadCodes(board, searched.c_str());
        CBoundResult deep;
        if (bounded)
            deep = BoundSearch(board, cap, known ? trace.nPushes : NO_LIMIT);
        else
            static_cast<CDeepResult&>(deep) = DeepSearch(board, cap);
        std::string moves;
        board.m_bPromptOff = 1;
        if (deep.bSolved)
            MovesFromPushes(board, deep.pushes, moves);
        board.m_bPromptOff = 0;

        const int fewest = deep.bSolved ? static_cast<int>(deep.pushes.size()) : deep.bNoneShorter ? trace.nPushes : -1;
        std::printf("%d builtin=%s states=%u deep=%s positions=%ld pushes=%d", n, SolverStatusName(builtin.nStatus),
                    builtin.nStates,
                    deep.bSolved        ? "solved"
                    : deep.bNoneShorter ? "none-shorter"
                    : deep.bExhausted   ? "no-solution"
                                        : "gave-up",
                    deep.nPositions, fewest);
        if (bounded)
            std::printf(" start-bound=%d reached-bound=%d", deep.nStartBound, deep.nLastBound);
        if (shipped) {
            if (s == solutions.end()) {
                std::printf(" shipped=none");
            } else {
                const char* verdict = fewest < 0 ? "unproven" : trace.nPushes == fewest ? "proven-fewest" : "longer";
                std::printf(" shipped=%d %s replay=%s", trace.nPushes, verdict, ReplayName(trace.replay));
            }
        }
        std::printf(" %s\n", moves.c_str());
        std::fflush(stdout);
    }
    return 0;
}
