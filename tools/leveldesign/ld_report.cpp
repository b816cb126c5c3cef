// ld_report MAPS SOLUTIONS [--all] [--cells] [--no-search] [--jobs N]
//           [--tiers FILE] [--prove CAP]
// The design figures of every designed map (with --all, of every map;
// --cells adds the cells of each blind spot), then the catalogue check and
// one summary line per target the designed set must meet. With a tiers file
// (one line per tier: map numbers and ranges such as "7-19 21-30"), also each
// tier's spread and the maps out of climbing order. With --prove, the deeper
// search (up to CAP positions) tells for maps beyond the built-in pool
// whether the shipped solution takes the fewest pushes. Exits 1 when a target
// is missed, 2 on a usage or file error.
#include "DeepSearch.h"
#include "DesignTargets.h"
#include "MapMetrics.h"

#include "board/CatalogueCheck.h"
#include "board/CatalogueFigures.h"
#include "board/CatalogueText.h"
#include "board/MoveNotation.h"
#include "solver/SolverStatus.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace ld;

namespace {

// Filled once by ParseArgs and only read after that, also by the worker threads in main. The
// defaults give a plain run: designed maps only, built-in search on, no deeper search, no tiers,
// four threads.
struct CArgs {
    std::string maps, solutions;
    bool all = false, search = true, cells = false;
    long prove = 0; // positions the deeper search may take for maps beyond the pool; 0: none
    std::string tiers;
    int jobs = 4;
};

// Options and file names may come in any order. An option that needs a value but stands last fails
// its own test, falls through to the '-' test and so ends in the usage message. The value itself
// is taken as it stands, even when it begins with '-'.
bool ParseArgs(int argc, char** argv, CArgs& a)
{
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--all"))
            a.all = true;
        else if (!std::strcmp(argv[i], "--cells"))
            a.cells = true;
        else if (!std::strcmp(argv[i], "--no-search"))
            a.search = false;
        else if (!std::strcmp(argv[i], "--prove") && i + 1 < argc)
            a.prove = std::atol(argv[++i]);
        else if (!std::strcmp(argv[i], "--tiers") && i + 1 < argc)
            a.tiers = argv[++i];
        else if (!std::strcmp(argv[i], "--jobs") && i + 1 < argc)
            a.jobs = std::max(1, std::atoi(argv[++i]));
        else if (argv[i][0] == '-')
            return false;
        else
            files.push_back(argv[i]);
    }
    // Both files are required and told apart by order alone: maps first, then solutions.
    if (files.size() != 2)
        return false;
    a.maps = files[0];
    a.solutions = files[1];
    return true;
}

// The caller decides ok; op and limit are only printed, so they must be kept in step with the test
// passed in. One miss leaves allOk false for the rest of the run, and main takes its exit code
// from it.
void Summary(const char* what, double value, const char* op, double limit, bool ok, bool& allOk)
{
    std::printf("%-48s %7g  %s %-6g %s\n", what, value, op, limit, ok ? "ok" : "MISSED");
    allOk = allOk && ok;
}

// Tiers as lists of map numbers; false on a token that is neither N nor A-B.
bool ReadTiers(const std::string& path, std::vector<std::vector<int>>& tiers)
{
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<int> tier;
        for (std::string w; words >> w;) {
            int a = 0, b = 0;
            char dash = 0;
            std::istringstream range(w);
            if (!(range >> a))
                return false;
            // A single number is a range of one: "12" gives 12 to 12.
            b = a;
            // Reading the dash fails at the end of the word, which is how a lone number gets
            // through. "7-19" reads 7, the dash and 19; "7x" and "7-" are refused.
            if (range >> dash && (dash != '-' || !(range >> b)))
                return false;
            // Clamping to 1..MAP_COUNT is what lets PrintTiers index the figures without a check
            // of its own. A reversed range such as "9-5" adds nothing. Written-out maps are
            // dropped, as without --all they are not measured.
            for (int n = std::max(a, 1); n <= std::min(b, MAP_COUNT); ++n)
                if (!IsWrittenOutMap(n))
                    tier.push_back(n);
        }
        // A blank line, or one naming no designed map, makes no tier, so the printed tier numbers
        // count the tiers kept and not the lines of the file.
        if (!tier.empty())
            tiers.push_back(tier);
    }
    return true;
}

// Gives "min/median/max". The vector is taken by value because it gets sorted here. With an even
// count the median is the upper of the two middle values: 3, 5, 8, 9 gives index 2 and so "3/8/9".
template <typename T> std::string Spread(std::vector<T> v)
{
    // front() and back() must not be called on an empty vector.
    if (v.empty())
        return "-";
    std::sort(v.begin(), v.end());
    return std::to_string(v.front()) + "/" + std::to_string(v[v.size() / 2]) + "/" + std::to_string(v.back());
}

// The order of maps within a tier is the order of the tiers file, and that is the climbing order
// checked here. The numbers must lie in 1..MAP_COUNT, as ReadTiers leaves them.
void PrintTiers(const std::vector<std::vector<int>>& tiers, const std::vector<CMapFigures>& figures)
{
    std::printf("\ntier maps  pushes min/median/max  boxes  states  out of climbing order (states fall)\n");
    for (size_t t = 0; t < tiers.size(); ++t) {
        std::vector<int> pushes, boxes;
        std::vector<uint32_t> states;
        std::string falls;
        for (size_t i = 0; i < tiers[t].size(); ++i) {
            const CMapFigures& f = figures[tiers[t][i] - 1];
            pushes.push_back(f.trace.nPushes);
            boxes.push_back(f.nBoxes);
            states.push_back(f.search.nStates);
            // Each map is compared only with the one just before it in its tier, not with the
            // highest so far: states of 100, 80, 90 list the second map alone. Equal states are no
            // fall.
            if (i > 0 && f.search.nStates < figures[tiers[t][i - 1] - 1].search.nStates)
                falls += " " + std::to_string(tiers[t][i]);
        }
        std::printf("%4zu %4zu  %s  %s  %s %s\n", t + 1, tiers[t].size(), Spread(pushes).c_str(), Spread(boxes).c_str(),
                    Spread(states).c_str(), falls.empty() ? " none" : falls.c_str());
    }
}

} // namespace

int main(int argc, char** argv)
{
    CArgs args;
    if (!ParseArgs(argc, argv, args)) {
        std::fprintf(stderr, "usage: ld_report MAPS SOLUTIONS [--all] [--no-search] [--cells] [--jobs N] [--tiers "
                             "FILE] [--prove CAP]\n");
        return 2;
    }
    CMapsText maps;
    std::map<int, std::string> solutions;
    std::string error;
    // The second file is read only when the first succeeded, so error tells of the file that
    // failed.
    if (!ReadMapsFile(args.maps, maps, error) || !ReadSolutionsFile(args.solutions, solutions, error)) {
        std::fprintf(stderr, "ld_report: %s\n", error.c_str());
        return 2;
    }
    // Map n sits at index n - 1 in this and the other per-map vectors. An empty string marks a map
    // the file does not hold, and later steps test for that.
    std::vector<std::string> codes(MAP_COUNT);
    for (int n = 1; n <= MAP_COUNT; ++n)
        if (!maps.rows[n - 1].empty())
            codes[n - 1] = CodesFromRows(maps.rows[n - 1]);
    // Built from all the maps before the threads start, so a designed map is also compared with
    // written-out ones; the workers share it read-only.
    const CFloorIndex index(codes);

    // Measure every map, the searches spread over a few threads.
    std::vector<CMapFigures> figures(MAP_COUNT);
    // The fewest pushes known for each map: the built-in search's, or the
    // deeper search's for a map beyond the pool (-1: not known).
    std::vector<int> fewest(MAP_COUNT, -1);
    // Hands out map numbers, each to one worker only. As a worker writes just the slots of its own
    // map, in vectors already at full size, no lock is needed.
    std::atomic<int> next{1};
    auto work = [&] {
        // The post-increment returns the old value in one atomic step. Each worker stops on the
        // first number past MAP_COUNT, so slow maps hold up one thread while the others go on.
        for (int n; (n = next++) <= MAP_COUNT;) {
            // A skipped map keeps its default figures and a fewest of -1.
            if (codes[n - 1].empty() || (!args.all && IsWrittenOutMap(n)))
                continue;
            // find and not [], which would insert a missing key into a map the other threads are
            // reading.
            const auto sol = solutions.find(n);
            CMeasureOptions options;
            options.bSearch = args.search;
            figures[n - 1] =
                MeasureMap(codes[n - 1].c_str(), sol == solutions.end() ? "" : sol->second, &index, n, options);
            const CBuiltinResult& builtin = figures[n - 1].search;
            if (builtin.Solves())
                fewest[n - 1] = builtin.nPushes;
            else if (args.prove > 0 && builtin.nStatus == SOLVER_GAVE_UP) {
                // Reached only when the built-in search gave up; a map it found to have no
                // solution is not searched again. The board is local, so each thread works on its
                // own.
                CBoard board;
                LoadCodes(board, codes[n - 1].c_str());
                const CDeepResult deep = DeepSearch(board, args.prove);
                // If the cap runs out first, fewest stays -1 and the report shows "-".
                if (deep.bSolved)
                    fewest[n - 1] = static_cast<int>(deep.pushes.size());
            }
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < args.jobs; ++j)
        threads.emplace_back(work);
    // All workers must be done before figures and fewest are read below; destroying a thread that
    // was not joined would also end the program.
    for (std::thread& t : threads)
        t.join();

    std::printf("map boxes pushes  states status             never idle corridor store overlap with blind replay "
                "fewest\n");
    // Totals for the designed maps only, even when --all prints rows for the others.
    int neverPushed = 0, idle = 0, longStores = 0, corridorMaps = 0, overlapMaps = 0, solved = 0, blind = 0,
        blindMaps = 0, drops = 0, replayFails = 0, missing = 0, designed = 0, provenFewest = 0, longer = 0;
    // -1 means no designed map has been seen yet, so the first one cannot count as a drop.
    int lastPushes = -1, lastMap = 0;
    std::string dropList, overList;
    for (int n = 1; n <= MAP_COUNT; ++n) {
        const bool isDesigned = !IsWrittenOutMap(n);
        if (codes[n - 1].empty()) {
            missing += isDesigned;
            continue;
        }
        if (!isDesigned && !args.all)
            continue;
        const CMapFigures& f = figures[n - 1];
        // "yes": the shipped solution takes the fewest pushes; "+k": k more; "-": not known.
        const int least = fewest[n - 1];
        // With a known fewest of 40, a shipped solution of 43 pushes prints "+3".
        const std::string verdict = least < 0                  ? "-"
                                    : f.trace.nPushes == least ? "yes"
                                                               : "+" + std::to_string(f.trace.nPushes - least);
        std::printf("%3d %5d %6d %7u %-18s %5d %4d %7.1f%% %5d %6.1f%% %4d %5zu %-9s %s\n", n, f.nBoxes,
                    f.trace.nPushes, f.search.nStates, args.search ? SolverStatusName(f.search.nStatus) : "-",
                    f.trace.nNeverPushed, f.trace.nIdleOnTarget, 100 * f.corridors.Share(), f.corridors.nLongestStore,
                    100 * f.overlap.share, f.overlap.nMap, f.blindSpots.size(), ReplayName(f.trace.replay),
                    verdict.c_str());
        if (args.cells && !f.blindSpots.empty()) {
            std::printf("    blind spots (x,y):");
            // A cell number is y * GRID_COLS + x, taken apart again here.
            for (int c : f.blindSpots)
                std::printf(" %d,%d", c % GRID_COLS, c / GRID_COLS);
            std::printf("\n");
        }
        if (!isDesigned)
            continue;
        ++designed;
        neverPushed += f.trace.nNeverPushed;
        idle += f.trace.nIdleOnTarget;
        longStores += f.corridors.nLongestStore > MAX_STRAIGHT_STORE;
        corridorMaps += f.corridors.Share() > MAX_CORRIDOR_SHARE;
        if (f.overlap.share > MAX_FLOOR_OVERLAP) {
            ++overlapMaps;
            overList += " " + std::to_string(n) + "/" + std::to_string(f.overlap.nMap);
        }
        solved += f.search.Solves();
        // An unknown fewest counts neither here nor as longer, which lets the summary get "not
        // known" by subtraction.
        provenFewest += least >= 0 && f.trace.nPushes == least;
        longer += least >= 0 && f.trace.nPushes != least;
        blind += static_cast<int>(f.blindSpots.size());
        blindMaps += !f.blindSpots.empty();
        replayFails += f.trace.replay != EReplay::COMPLETES;
        // The comparison is with the last designed map present, as missing and written-out maps
        // never reach this point. With a drop size of 8, going from 30 pushes to 22 counts and to
        // 23 does not.
        if (lastPushes >= 0 && f.trace.nPushes <= lastPushes - DROP_PUSHES) {
            ++drops;
            dropList += " " + std::to_string(lastMap) + ">" + std::to_string(n);
        }
        lastPushes = f.trace.nPushes;
        lastMap = n;
    }

    // The tiers file is read only now, so a bad one ends the run with 2 after the map table has
    // been printed.
    if (!args.tiers.empty()) {
        std::vector<std::vector<int>> tiers;
        if (!ReadTiers(args.tiers, tiers)) {
            std::fprintf(stderr, "ld_report: %s: not a file of map numbers and ranges\n", args.tiers.c_str());
            return 2;
        }
        PrintTiers(tiers, figures);
    }
    std::printf("\ndesigned maps measured: %d of %d\n", designed, DESIGNED_MAP_COUNT);
    if (!dropList.empty())
        std::printf("drops of %d or more pushes:%s\n", DROP_PUSHES, dropList.c_str());
    if (!overList.empty())
        std::printf("floors overlapping another map's:%s\n", overList.c_str());
    bool allOk = true;
    Summary("designed maps missing", missing, "=", 0, missing == 0, allOk);
    // The catalogue's own rules and counts, on the maps as the file holds them.
    int catalogueFaults = 0;
    // Checks the whole catalogue whatever --all says, and lists each failed figure above the
    // summary line that counts them.
    for (const CCatalogueFigure& c : CatalogueFigures(MeasureCatalogue(codes, &solutions), true))
        if (!c.Ok()) {
            ++catalogueFaults;
            std::printf("  catalogue: %s is %ld, required %s%ld\n", c.name.c_str(), c.value,
                        c.atLeast ? "at least " : "", c.required);
        }
    Summary("catalogue figures missed", catalogueFaults, "=", 0, catalogueFaults == 0, allOk);
    // Anything but COMPLETES counts, so a solution that replays only with the guard off is a miss
    // too.
    Summary("shipped solutions that do not complete", replayFails, "=", 0, replayFails == 0, allOk);
    Summary("boxes never pushed", neverPushed, "<=", MAX_NEVER_PUSHED_BOXES, neverPushed <= MAX_NEVER_PUSHED_BOXES,
            allOk);
    std::printf("  of them starting on a target: %d\n", idle);
    // The 4, 40 % and 85 % in these labels are plain text, while the counts come from the MAX_
    // constants tested in the loop; change them together.
    Summary("maps with a straight store of 4 or more", longStores, "=", 0, longStores == 0, allOk);
    Summary("maps more than 40 % corridor", corridorMaps, "=", 0, corridorMaps == 0, allOk);
    Summary("maps overlapping another more than 85 %", overlapMaps, "=", 0, overlapMaps == 0, allOk);
    Summary("drops of 8 or more pushes to the next map", drops, "<=", MAX_DROPS, drops <= MAX_DROPS, allOk);
    // Without the search there is nothing to count, so --no-search leaves this target out instead
    // of missing it.
    if (args.search)
        Summary("maps the built-in search solves", solved, ">=", MIN_SOLVED_BY_SEARCH, solved >= MIN_SOLVED_BY_SEARCH,
                allOk);
    // For information only: the three numbers add up to the designed maps measured, and none of
    // them affects the exit code.
    std::printf("shipped solutions with the fewest pushes: %d proven, %d longer, %d not known%s\n", provenFewest,
                longer, designed - provenFewest - longer, args.prove ? "" : " (--prove CAP searches beyond the pool)");
    Summary("blind spots of the guard", blind, "=", MAX_BLIND_SPOTS, blind <= MAX_BLIND_SPOTS, allOk);
    std::printf("  in maps: %d\n", blindMaps);
    std::printf("%s\n", allOk ? "all targets met" : "targets missed");
    return allOk ? 0 : 1;
}
