// voskel-cli solve: the game's own search on catalogue maps as the game loads
// them (dead squares marked), with its figures and the time it took.
#include "tools/cli/Commands.h"

#include "board/CBoard.h"
#include "solver/SolverInput.h"
#include "solver/SolverSearch.h"
#include "solver/SolverStatus.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The defaults hold until the search has ended; pushes stays empty unless it ended as SOLVED.
struct CSolveResult {
    int32_t nStatus = SOLVER_STOPPED;
    uint32_t nStates = 0; // committed, the first included
    CPushList pushes;
    double seconds = 0;
};

CSolveResult SolveMap(int nMap)
{
    CBoard board; // no solution file: every map is searched
    board.LoadMap(nMap);
    const CSolverInput input = TakeSolverInput(board);

    CSolveResult result;
    CSolverCommand command;
    command.store(SOLVER_CMD_RUN);
    // The clock starts after the map is loaded and its input taken, so the seconds cover setting
    // up the search, the search itself and extracting the solution.
    const auto start = std::chrono::steady_clock::now();
    CSolverSearch search(input);
    const bool bPool = search.InitSolver();
    // Without its pool the search is not started, and the result is reported as out of memory.
    const ESearchEnd end = bPool ? search.SearchPushes(command) : ESearchEnd::NO_MEMORY;
    if (end == ESearchEnd::SOLVED)
        result.pushes = search.ExtractSolution();
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.nStatus = SolverStatusFor(end);
    result.nStates = search.StateCount();
    return result;
}

// Accepts only a whole number from 1 to MAP_COUNT: "12" passes, while "12x", an empty argument and
// "0" do not. nMap is left alone on failure.
bool ParseMap(const char* psz, int& nMap)
{
    char* pEnd = nullptr;
    const long n = std::strtol(psz, &pEnd, 10);
    if (pEnd == psz || *pEnd != 0 || n < 1 || n > MAP_COUNT)
        return false;
    nMap = static_cast<int>(n);
    return true;
}

} // namespace

// Returns 2 for wrong arguments and 0 otherwise, even when a map is not solved; the outcome is in
// the printed status.
int CliSolve(int argc, char** argv)
{
    if (argc == 1 && std::strcmp(argv[0], "--all") == 0) {
        double total = 0;
        for (int n = 1; n <= MAP_COUNT; ++n) {
            const CSolveResult r = SolveMap(n);
            std::printf("map %d status %s states %u pushes %zu seconds %.3f\n", n, SolverStatusName(r.nStatus),
                        r.nStates, r.pushes.size(), r.seconds);
            // Flushed map by map, so that progress shows during a long run even when the output
            // goes to a file or a pipe.
            std::fflush(stdout);
            total += r.seconds;
        }
        std::printf("total seconds %.3f\n", total);
        return 0;
    }
    int nMap = 0;
    if (argc != 1 || !ParseMap(argv[0], nMap)) {
        std::fprintf(stderr, "usage: voskel-cli solve N|--all   (N from 1 to %d)\n", MAP_COUNT);
        return 2;
    }
    const CSolveResult r = SolveMap(nMap);
    std::printf("map %d\nstatus %s\nstates %u\npushes %zu\n", nMap, SolverStatusName(r.nStatus), r.nStates,
                r.pushes.size());
    for (const auto& p : r.pushes)
        std::printf("push %d %d %d %d\n", p->x0, p->y0, p->x1, p->y1);
    std::printf("seconds %.3f\n", r.seconds);
    return 0;
}
