// ld_report MAPS SOLUTIONS [--all] [--cells] [--no-search] [--jobs N]
//           [--tiers FILE] [--prove CAP] [--graph-cap N] [--series FILE]
//           [--by-score] [--strict] [--parking FILE]
// The design figures of every designed map (with --all, of every map;
// --cells adds the cells of each blind spot), then the catalogue check and
// one summary line per target the designed set must meet. With a tiers file
// (one line per tier: map numbers and ranges such as "7-19 21-30"), also each
// tier's spread and the maps out of climbing order. With --prove, the deeper
// search (up to CAP positions) tells for maps beyond the built-in pool
// whether the shipped solution takes the fewest pushes. The measure of a
// person's work (WorkMeasure.h) follows per map, from the whole push graph
// where it fits under --graph-cap positions (0: not measured), with its own
// targets; --series (one line per series, as the tiers file) lets a frame
// repeat within one series; --parking (one line per map: its number and why
// finding the parking place is its puzzle) counts those maps' long hauls apart;
// --by-score lists the designed maps by the measure. Exits 1 when a target is missed (the measure's own targets count
// only with --strict), 2 on a usage or file error.
#include "DeepSearch.h"
#include "DesignTargets.h"
#include "FloorSymmetry.h"
#include "MapMetrics.h"
#include "WorkTargets.h"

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

struct CArgs {
    std::string maps, solutions;
    bool all = false, search = true, cells = false;
    long prove = 0; // positions the deeper search may take for maps beyond the pool; 0: none
    std::string tiers, series, parking;
    int jobs = 4;
    long graphCap = DEFAULT_GRAPH_CAP;
    bool byScore = false, strict = false; // strict: the measure's targets decide the exit status too
};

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
        else if (!std::strcmp(argv[i], "--series") && i + 1 < argc)
            a.series = argv[++i];
        else if (!std::strcmp(argv[i], "--parking") && i + 1 < argc)
            a.parking = argv[++i];
        else if (!std::strcmp(argv[i], "--graph-cap") && i + 1 < argc)
            a.graphCap = std::max(0L, std::atol(argv[++i]));
        else if (!std::strcmp(argv[i], "--by-score"))
            a.byScore = true;
        else if (!std::strcmp(argv[i], "--strict"))
            a.strict = true;
        else if (!std::strcmp(argv[i], "--jobs") && i + 1 < argc)
            a.jobs = std::max(1, std::atoi(argv[++i]));
        else if (argv[i][0] == '-')
            return false;
        else
            files.push_back(argv[i]);
    }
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

std::string Fixed(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

std::string SpreadOf(std::vector<double> v)
{
    if (v.empty())
        return "-";
    std::sort(v.begin(), v.end());
    return Fixed(v.front()) + "/" + Fixed(Median(v)) + "/" + Fixed(v.back());
}

// One line of the measure of a person's work.
void PrintWork(int n, const CWorkFigures& w, bool symmetric)
{
    std::printf("%3d %5d %6d %5.1f ", n, w.nBoxes, w.nPushes, w.PushesPerBox());
    if (w.bGraph)
        std::printf("%5d %6d %6.1f%% ", w.nDeepLosing, w.nNarrowSteps, 100 * w.solvableShare);
    else
        std::printf("%5s %6s %7s ", "-", "-", "-");
    std::printf("%5d %-7s %8.1f%% %4d %4d %5d %-4s %9ld%s %5.2f%s\n", w.nParks, w.bObviousMatching ? "yes" : "no",
                100 * w.untouchedShare, w.nOpenings, w.nLongestHaul, w.nQueueBoxes, symmetric ? "yes" : "no",
                w.nPositions, w.bGraphComplete ? " " : ">", w.Score(),
                w.bGraph           ? ""
                : w.bGraphComplete ? " (the solution leaves the graph: the guard refuses a push)"
                                   : " (graph over the cap: deep losing pushes unknown)");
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

void PrintTiers(const std::vector<std::vector<int>>& tiers, const std::vector<CMapFigures>& figures,
                const std::vector<CWorkFigures>& work)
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
            if (i > 0 && f.search.nStates < figures[tiers[t][i - 1] - 1].search.nStates)
                falls += " " + std::to_string(tiers[t][i]);
        }
        std::printf("%4zu %4zu  %s  %s  %s %s\n", t + 1, tiers[t].size(), Spread(pushes).c_str(), Spread(boxes).c_str(),
                    Spread(states).c_str(), falls.empty() ? " none" : falls.c_str());
    }
    std::printf("\ntier  pushes per box  deep losing  narrow steps  parks  score  (min/median/max)\n");
    for (size_t t = 0; t < tiers.size(); ++t) {
        std::vector<double> perBox, deep, narrow, parks, score;
        for (int n : tiers[t]) {
            const CWorkFigures& w = work[n - 1];
            perBox.push_back(w.PushesPerBox());
            parks.push_back(w.nParks);
            score.push_back(w.Score());
            if (w.bGraph) {
                deep.push_back(w.nDeepLosing);
                narrow.push_back(w.nNarrowSteps);
            }
        }
        std::printf("%4zu  %s  %s  %s  %s  %s\n", t + 1, SpreadOf(perBox).c_str(), SpreadOf(deep).c_str(),
                    SpreadOf(narrow).c_str(), SpreadOf(parks).c_str(), SpreadOf(score).c_str());
    }
}

// The series file: one line per series, map numbers and ranges as the tiers.
bool ReadSeries(const std::string& path, std::vector<std::vector<int>>& series)
{
    return ReadTiers(path, series);
}

// The parking file: one line per designed map, its number, then why finding
// the place where its box waits is the puzzle. Blank and "#" lines are skipped.
bool ReadParking(const std::string& path, std::vector<CDesignedWork>& designed)
{
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        int n = 0;
        std::string why;
        if (!(words >> n) || !std::getline(words >> std::ws, why) || why.empty())
            return false;
        auto d = std::find_if(designed.begin(), designed.end(), [n](const CDesignedWork& w) { return w.nMap == n; });
        if (d == designed.end())
            return false;
        d->parking = why;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    CArgs args;
    if (!ParseArgs(argc, argv, args)) {
        std::fprintf(stderr,
                     "usage: ld_report MAPS SOLUTIONS [--all] [--no-search] [--cells] [--jobs N] [--tiers "
                     "FILE] [--prove CAP] [--graph-cap N] [--series FILE] [--by-score] [--strict] [--parking FILE]\n");
        return 2;
    }
    CMapsText maps;
    std::map<int, std::string> solutions;
    std::string error;
    if (!ReadMapsFile(args.maps, maps, error) || !ReadSolutionsFile(args.solutions, solutions, error)) {
        std::fprintf(stderr, "ld_report: %s\n", error.c_str());
        return 2;
    }
    std::vector<std::string> codes(MAP_COUNT);
    for (int n = 1; n <= MAP_COUNT; ++n)
        if (!maps.rows[n - 1].empty())
            codes[n - 1] = CodesFromRows(maps.rows[n - 1]);
    const CFloorIndex index(codes);

    // Measure every map, the searches spread over a few threads.
    std::vector<CMapFigures> figures(MAP_COUNT);
    // The fewest pushes known for each map: the built-in search's, or the
    // deeper search's for a map beyond the pool (-1: not known).
    std::vector<int> fewest(MAP_COUNT, -1);
    std::vector<CWorkFigures> workOf(MAP_COUNT);
    std::vector<bool> symmetric(MAP_COUNT, false);
    std::atomic<int> next{1};
    auto work = [&] {
        for (int n; (n = next++) <= MAP_COUNT;) {
            if (codes[n - 1].empty())
                continue;
            const auto sol = solutions.find(n);
            // The reference of the early climb is measured even when only
            // the designed maps are shown.
            if (args.graphCap > 0 && (args.all || !IsWrittenOutMap(n) || n == REFERENCE_MAP))
                workOf[n - 1] =
                    MeasureWork(codes[n - 1].c_str(), sol == solutions.end() ? "" : sol->second, args.graphCap);
            if (!args.all && IsWrittenOutMap(n))
                continue;
            {
                CBoard board;
                LoadCodes(board, codes[n - 1].c_str());
                symmetric[n - 1] = IsSymmetricFloor(board);
            }
            CMeasureOptions options;
            options.bSearch = args.search;
            figures[n - 1] =
                MeasureMap(codes[n - 1].c_str(), sol == solutions.end() ? "" : sol->second, &index, n, options);
            const CBuiltinResult& builtin = figures[n - 1].search;
            if (builtin.Solves())
                fewest[n - 1] = builtin.nPushes;
            else if (args.prove > 0 && builtin.nStatus == SOLVER_GAVE_UP) {
                CBoard board;
                LoadCodes(board, codes[n - 1].c_str());
                const CDeepResult deep = DeepSearch(board, args.prove);
                if (deep.bSolved)
                    fewest[n - 1] = static_cast<int>(deep.pushes.size());
            }
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < args.jobs; ++j)
        threads.emplace_back(work);
    for (std::thread& t : threads)
        t.join();

    std::printf("map boxes pushes  states status             never idle corridor store overlap with blind replay "
                "fewest\n");
    int neverPushed = 0, idle = 0, longStores = 0, corridorMaps = 0, overlapMaps = 0, solved = 0, blind = 0,
        blindMaps = 0, drops = 0, replayFails = 0, missing = 0, designed = 0, provenFewest = 0, longer = 0;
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
        provenFewest += least >= 0 && f.trace.nPushes == least;
        longer += least >= 0 && f.trace.nPushes != least;
        blind += static_cast<int>(f.blindSpots.size());
        blindMaps += !f.blindSpots.empty();
        replayFails += f.trace.replay != EReplay::COMPLETES;
        if (lastPushes >= 0 && f.trace.nPushes <= lastPushes - DROP_PUSHES) {
            ++drops;
            dropList += " " + std::to_string(lastMap) + ">" + std::to_string(n);
        }
        lastPushes = f.trace.nPushes;
        lastMap = n;
    }

    std::vector<CDesignedWork> designedWork;
    std::vector<int> designedMaps;
    std::vector<std::array<CFloorMask, 8>> orientations;
    for (int n = 1; n <= MAP_COUNT; ++n)
        if (!IsWrittenOutMap(n) && !codes[n - 1].empty()) {
            designedWork.push_back({n, workOf[n - 1], symmetric[n - 1]});
            designedMaps.push_back(n);
            CBoard board;
            LoadCodes(board, codes[n - 1].c_str());
            orientations.push_back(FloorOrientations(board));
        }
    if (args.graphCap > 0) {
        std::printf("\nmap boxes pushes p/box  deep narrow solvable parks obvious untouched open haul queue sym  "
                    "positions score\n");
        for (int n = 1; n <= MAP_COUNT; ++n)
            if (!codes[n - 1].empty() && (args.all || !IsWrittenOutMap(n)))
                PrintWork(n, workOf[n - 1], symmetric[n - 1]);
        if (args.byScore) {
            std::vector<CDesignedWork> sorted = designedWork;
            std::stable_sort(sorted.begin(), sorted.end(), [&](const CDesignedWork& a, const CDesignedWork& b) {
                if (a.work.Score() != b.work.Score())
                    return a.work.Score() < b.work.Score();
                return figures[a.nMap - 1].search.nStates < figures[b.nMap - 1].search.nStates;
            });
            std::printf("\ndesigned maps by the measure, easiest first:");
            for (size_t i = 0; i < sorted.size(); ++i)
                std::printf("%s%d (%.1f)", i % 10 ? " " : "\n  ", sorted[i].nMap, sorted[i].work.Score());
            std::printf("\n");
        }
    }

    if (!args.tiers.empty()) {
        std::vector<std::vector<int>> tiers;
        if (!ReadTiers(args.tiers, tiers)) {
            std::fprintf(stderr, "ld_report: %s: not a file of map numbers and ranges\n", args.tiers.c_str());
            return 2;
        }
        PrintTiers(tiers, figures, workOf);
    }
    std::printf("\ndesigned maps measured: %d of %d\n", designed, DESIGNED_MAP_COUNT);
    if (!dropList.empty())
        std::printf("drops of %d or more pushes:%s\n", DROP_PUSHES, dropList.c_str());
    if (!overList.empty())
        std::printf("floors overlapping another map's:%s\n", overList.c_str());
    bool allOk = true, workOk = true;
    Summary("designed maps missing", missing, "=", 0, missing == 0, allOk);
    // The catalogue's own rules and counts, on the maps as the file holds them.
    int catalogueFaults = 0;
    for (const CCatalogueFigure& c : CatalogueFigures(MeasureCatalogue(codes, &solutions), true))
        if (!c.Ok()) {
            ++catalogueFaults;
            std::printf("  catalogue: %s is %ld, required %s%ld\n", c.name.c_str(), c.value,
                        c.atLeast ? "at least " : "", c.required);
        }
    Summary("catalogue figures missed", catalogueFaults, "=", 0, catalogueFaults == 0, allOk);
    Summary("shipped solutions that do not complete", replayFails, "=", 0, replayFails == 0, allOk);
    Summary("boxes never pushed", neverPushed, "<=", MAX_NEVER_PUSHED_BOXES, neverPushed <= MAX_NEVER_PUSHED_BOXES,
            allOk);
    std::printf("  of them starting on a target: %d\n", idle);
    Summary("maps with a straight store of 4 or more", longStores, "=", 0, longStores == 0, allOk);
    Summary("maps more than 40 % corridor", corridorMaps, "=", 0, corridorMaps == 0, allOk);
    Summary("maps overlapping another more than 85 %", overlapMaps, "=", 0, overlapMaps == 0, allOk);
    Summary("drops of 8 or more pushes to the next map", drops, "<=", MAX_DROPS, drops <= MAX_DROPS, allOk);
    if (args.search)
        Summary("maps the built-in search solves", solved, ">=", MIN_SOLVED_BY_SEARCH, solved >= MIN_SOLVED_BY_SEARCH,
                allOk);
    std::printf("shipped solutions with the fewest pushes: %d proven, %d longer, %d not known%s\n", provenFewest,
                longer, designed - provenFewest - longer, args.prove ? "" : " (--prove CAP searches beyond the pool)");
    Summary("blind spots of the guard", blind, "=", MAX_BLIND_SPOTS, blind <= MAX_BLIND_SPOTS, allOk);
    std::printf("  in maps: %d\n", blindMaps);
    if (args.graphCap > 0) {
        std::vector<std::vector<int>> series;
        if (!args.series.empty() && !ReadSeries(args.series, series)) {
            std::fprintf(stderr, "ld_report: %s: not a file of map numbers and ranges\n", args.series.c_str());
            return 2;
        }
        if (!args.parking.empty() && !ReadParking(args.parking, designedWork)) {
            std::fprintf(stderr, "ld_report: %s: not a file of designed map numbers, each with its reason\n",
                         args.parking.c_str());
            return 2;
        }
        int noGraph = 0;
        std::string noGraphList;
        for (const CDesignedWork& d : designedWork)
            if (!d.work.bGraph) {
                ++noGraph;
                noGraphList += " " + std::to_string(d.nMap);
            }
        std::printf("the measure of a person's work (push graphs up to %ld positions; without one:%s)\n", args.graphCap,
                    noGraph ? noGraphList.c_str() : " none");
        const auto families = FrameFamilies(index, designedMaps, orientations);
        // Aims of the remade set: each said met or not; the exit status
        // follows them only with --strict.
        int met = 0, aims = 0;
        for (const CTargetLine& l : WorkTargets(designedWork, workOf[REFERENCE_MAP - 1], families, series)) {
            std::printf("%-48s %7g  %s %-6g %s\n", l.what.c_str(), l.value, l.op, l.limit, l.ok ? "met" : "not met");
            if (!l.maps.empty())
                std::printf("  maps:%s\n", l.maps.c_str());
            if (!l.exempt.empty()) {
                std::printf("  exempt, as finding the parking place is the puzzle: %zu maps\n", l.exempt.size());
                for (const std::string& e : l.exempt)
                    std::printf("    %s\n", e.c_str());
            }
            ++aims;
            met += l.ok;
            workOk = workOk && l.ok;
        }
        std::printf("measure targets met: %d of %d\n", met, aims);
    }
    std::printf("%s\n", allOk ? "all targets met" : "targets missed");
    return allOk && (workOk || !args.strict) ? 0 : 1;
}
