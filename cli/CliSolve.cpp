// voskel-cli solve: the game's own search on catalogue maps as the game loads
// them (dead squares marked), with its figures and the time it took; the
// whole catalogue on as many cores as asked, printed in map order; and the
// game's resident size around a search.
#include "cli/Commands.h"

#include "board/CBoard.h"
#include "platform/ProcessMemory.h"
#include "solver/SolverInput.h"
#include "solver/SolverSearch.h"
#include "solver/SolverStatus.h"
#include "solver/SolverThread.h"
#include "solver/UsableCores.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct CSolveResult {
    int32_t nStatus = SOLVER_STOPPED;
    uint32_t nStates = 0; // committed, the first included
    uint32_t nExpanded = 0;
    CHelperCounts helpers;
    CPushList pushes;
    double seconds = 0;
};

// The position of map nMap as the game loads it; no solution file, so every
// map is searched.
CSolverInput LoadedPosition(int nMap)
{
    CBoard board;
    board.LoadMap(nMap);
    return TakeSolverInput(board);
}

CSolveResult SolvePosition(const CSolverInput& input, CSolverVariant variant, uint32_t nMaxStates = SOLVER_MAX_STATES)
{
    CSolveResult result;
    CSolverCommand command;
    command.store(SOLVER_CMD_RUN);
    const auto start = std::chrono::steady_clock::now();
    CSolverSearch search(input, variant, nMaxStates);
    const bool bPool = search.InitSolver();
    const ESearchEnd end = bPool ? search.SearchPushes(command) : ESearchEnd::NO_MEMORY;
    if (end == ESearchEnd::SOLVED)
        result.pushes = search.ExtractSolution();
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.nStatus = SolverStatusFor(end);
    result.nStates = search.StateCount();
    result.nExpanded = search.CursorSlot();
    result.helpers = search.HelperCounts();
    return result;
}

bool ParseNumber(const char* psz, long nMin, long nMax, int& n)
{
    char* pEnd = nullptr;
    const long v = std::strtol(psz, &pEnd, 10);
    if (pEnd == psz || *pEnd != 0 || v < nMin || v > nMax)
        return false;
    n = static_cast<int>(v);
    return true;
}

// A map's pushes on one line, each as "x0,y0,x1,y1".
std::string PushListText(const CPushList& pushes)
{
    std::string text;
    for (const auto& p : pushes) {
        char entry[32];
        std::snprintf(entry, sizeof entry, " %d,%d,%d,%d", p->x0, p->y0, p->x1, p->y1);
        text += entry;
    }
    return text;
}

// Runs task(0) to task(nTasks - 1) on nJobs threads, in that order.
template <class Task> void RunSideBySide(int nJobs, int nTasks, Task task)
{
    std::atomic<int> nNext{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < std::min(nJobs, nTasks); ++j)
        workers.emplace_back([&] {
            for (int k = nNext++; k < nTasks; k = nNext++)
                task(k);
        });
    for (std::thread& t : workers)
        t.join();
}

// Every map, nJobs searches at a time, each on one core (no helpers: the
// other cores have searches of their own). The lines come out in map order,
// each as soon as its map and every map before it are done, so that the
// output is the same whatever the number of jobs (but for the times).
// bPushLists: each line carries the map's push list too.
//
// The longest searches start first, so that no long one is left to run
// alone at the end while the other cores idle. How long a search will be
// shows in its beginning: every map is first searched up to PROBE_STATES
// states, which is the whole search of most maps; the others then run in
// full, those that had expanded the fewest states when their probe's pool
// filled (the fastest to grow) first.
int SolveAll(int nJobs, bool bPushLists)
{
    constexpr uint32_t PROBE_STATES = 4096;
    // The positions are taken one after another; only the searches run side by side.
    std::vector<CSolverInput> inputs;
    for (int n = 1; n <= MAP_COUNT; ++n)
        inputs.push_back(LoadedPosition(n));
    std::vector<CSolveResult> results(MAP_COUNT);
    std::vector<bool> done(MAP_COUNT, false);
    std::mutex mutex;
    std::condition_variable cvDone;
    auto finish = [&](int i, CSolveResult r) {
        std::lock_guard<std::mutex> lock(mutex);
        results[i] = std::move(r);
        done[i] = true;
        cvDone.notify_all();
    };

    std::thread searches([&] {
        std::vector<CSolveResult> probes(MAP_COUNT);
        RunSideBySide(nJobs, MAP_COUNT, [&](int i) {
            CSolveResult r = SolvePosition(inputs[i], CSolverVariant::OneCore(), PROBE_STATES);
            if (r.nStatus != SOLVER_GAVE_UP)
                finish(i, std::move(r));
            else
                probes[i] = std::move(r);
        });
        std::vector<int> longestFirst;
        for (int i = 0; i < MAP_COUNT; ++i)
            if (probes[i].nStatus == SOLVER_GAVE_UP)
                longestFirst.push_back(i);
        std::stable_sort(longestFirst.begin(), longestFirst.end(),
                         [&](int a, int b) { return probes[a].nExpanded < probes[b].nExpanded; });
        RunSideBySide(nJobs, static_cast<int>(longestFirst.size()), [&](int k) {
            const int i = longestFirst[k];
            CSolveResult r = SolvePosition(inputs[i], CSolverVariant::OneCore());
            r.seconds += probes[i].seconds;
            finish(i, std::move(r));
        });
    });

    double total = 0;
    for (int i = 0; i < MAP_COUNT; ++i) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            cvDone.wait(lock, [&] { return done[i]; });
        }
        const CSolveResult& r = results[i];
        const std::string list = bPushLists ? " list" + PushListText(r.pushes) : std::string();
        std::printf("map %d status %s states %u pushes %zu%s seconds %.3f\n", i + 1, SolverStatusName(r.nStatus),
                    r.nStates, r.pushes.size(), list.c_str(), r.seconds);
        std::fflush(stdout);
        total += r.seconds;
    }
    searches.join();
    std::printf("total seconds %.3f\n", total);
    return 0;
}

// The game's way: load the map on a board, start the solver thread, wait for
// it to end; three times over, each on a new board, as a player who comes
// back to the map would.
int ShowResident(int nMap)
{
    for (int nRound = 1; nRound <= 3; ++nRound) {
        CBoard board;
        board.LoadMap(nMap);
        const long nBefore = ResidentKiB();
        StartSolverThread(board);
        // Until the search has ended, then until its thread has left the board.
        for (int32_t n = SOLVER_STOPPED; n == SOLVER_STOPPED || n == SOLVER_RUNNING; n = board.m_nSolverStatus.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        board.CloseSolver();
        const long nAfter = ResidentKiB();
        std::printf("search %d of map %d: status %s, resident %ld KiB before, %ld KiB after\n", nRound, nMap,
                    SolverStatusName(board.m_nSolverStatus.load()), nBefore, nAfter);
    }
    return 0;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: voskel-cli solve N | --all [--jobs J] [--push-lists]\n"
                 "       N from 1 to %d; J from 1, by default one job a core this process may use;\n"
                 "       --push-lists: each map's pushes on its line, as x0,y0,x1,y1\n"
                 "measurement flags (for timing the solver, not for play):\n"
                 "       voskel-cli solve N --helpers H   H helper threads, 0 to %d (default: as the game)\n"
                 "       voskel-cli solve N --resident    the game's resident size around three searches\n",
                 MAP_COUNT, CSolverVariant::MAX_HELPERS);
    return 2;
}

} // namespace

int CliSolve(int argc, char** argv)
{
    if (argc >= 1 && std::strcmp(argv[0], "--all") == 0) {
        int nJobs = UsableCores();
        bool bPushLists = false;
        for (int a = 1; a < argc; ++a) {
            if (std::strcmp(argv[a], "--jobs") == 0 && a + 1 < argc) {
                if (!ParseNumber(argv[++a], 1, 1024, nJobs))
                    return Usage();
            } else if (std::strcmp(argv[a], "--push-lists") == 0) {
                bPushLists = true;
            } else {
                return Usage();
            }
        }
        return SolveAll(nJobs, bPushLists);
    }
    int nMap = 0;
    if (argc < 1 || argc > 3 || !ParseNumber(argv[0], 1, MAP_COUNT, nMap))
        return Usage();
    if (argc == 2)
        return std::strcmp(argv[1], "--resident") == 0 ? ShowResident(nMap) : Usage();
    // One map as the game searches it, with helpers on the cores to spare,
    // or with as many as asked (none for a count of instructions).
    CSolverVariant variant = CSolverVariant::OnSpareCores();
    if (argc == 3) {
        int nHelpers = 0;
        if (std::strcmp(argv[1], "--helpers") != 0 || !ParseNumber(argv[2], 0, CSolverVariant::MAX_HELPERS, nHelpers))
            return Usage();
        variant = CSolverVariant::OneCore().WithHelpers(nHelpers);
    }
    const CSolveResult r = SolvePosition(LoadedPosition(nMap), variant);
    if (argc == 3) {
        // What the helpers did, for the measurements: on the side, so that
        // the output stays the search's alone.
        const CHelperCounts& h = r.helpers;
        std::fprintf(stderr,
                     "chunks helped %u, overtaken %u, own %u, without a slot %u; skipped %u; helpers retired %u\n",
                     h.nHelped, h.nOvertaken, h.nOwn, h.nNoSlot, h.nSkipped, h.nRetired);
    }
    std::printf("map %d\nstatus %s\nstates %u\npushes %zu\n", nMap, SolverStatusName(r.nStatus), r.nStates,
                r.pushes.size());
    for (const auto& p : r.pushes)
        std::printf("push %d %d %d %d\n", p->x0, p->y0, p->x1, p->y1);
    std::printf("seconds %.3f\n", r.seconds);
    return 0;
}
