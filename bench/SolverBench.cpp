// How fast the search runs in its variants, on catalogue maps as the game
// loads them: the plain one (a pass over every committed key per candidate,
// floods by full sweeps), the region-tree one (a hash index, one depth-first
// flood per expanded state read as a tree) and the row-bits one the game
// uses, alone and with helper threads. The plain variant's cost grows with
// the square of the states committed, so the runs that compare it stop at a
// smaller pool. After the usual table the program prints, from the same run,
// each comparison's ratio and the rate on full pools. Times are wall-clock
// times, helpers' work included.
#include "board/CBoard.h"
#include "solver/SolverInput.h"
#include "solver/SolverSearch.h"
#include "solver/reference/ReferenceSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The game's form (a reference form when bReference).
struct CNamedVariant {
    const char* pszName;
    CSolverVariant variant;
    bool bReference = false;
    CReferenceForm form;
};

const CNamedVariant PLAIN{"plain", {}, true, CReferenceForm::Plain()};
const CNamedVariant REGION_TREE{"region-tree", {}, true, CReferenceForm::RegionTree()};
const CNamedVariant ROW_BITS{"row-bits", CSolverVariant::OneCore(), false, {}};
// The game's form as the game runs it on a machine of five cores or more: with
// helper threads expanding states ahead of the search.
const CNamedVariant ROW_BITS_HELPERS{
    "row-bits-helpers", CSolverVariant::OneCore().WithHelpers(CSolverVariant::MAX_HELPERS), false, {}};

struct CBenchCase {
    int nMap;
    uint32_t nMaxStates;
    CNamedVariant variant;
    std::string Name() const
    {
        return "Search/map:" + std::to_string(nMap) + "/states:" + std::to_string(nMaxStates) + "/" + variant.pszName;
    }
};

CSolverInput LoadedPosition(int nMap)
{
    CBoard board;
    board.LoadMap(nMap);
    return TakeSolverInput(board);
}

void RunSearch(benchmark::State& state, CBenchCase c)
{
    const CSolverInput input = LoadedPosition(c.nMap);
    CSolverCommand command;
    command.store(SOLVER_CMD_RUN);
    uint32_t nStates = 0;
    for (auto _ : state) {
        std::unique_ptr<CSolverSearch> search;
        if (c.variant.bReference)
            search = std::make_unique<CReferenceSearch>(input, c.variant.form, c.nMaxStates);
        else
            search = std::make_unique<CSolverSearch>(input, c.variant.variant, c.nMaxStates);
        search->InitSolver();
        benchmark::DoNotOptimize(search->SearchPushes(command));
        nStates = search->StateCount();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * nStates);
    state.counters["states"] = nStates;
}

// Keeps each benchmark's best seconds per search besides printing the usual table.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            // The runs' names end in "/real_time", which the cases' do not.
            std::string name = run.benchmark_name();
            const std::string suffix = "/real_time";
            if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
                name.resize(name.size() - suffix.size());
            auto [it, bNew] = m_seconds.emplace(name, seconds);
            if (!bNew)
                it->second = std::min(it->second, seconds);
            const auto states = run.counters.find("states");
            if (states != run.counters.end())
                m_states[name] = states->second.value;
        }
    }
    double Seconds(const CBenchCase& c) const
    {
        const auto it = m_seconds.find(c.Name());
        return it == m_seconds.end() ? 0 : it->second;
    }
    double States(const CBenchCase& c) const
    {
        const auto it = m_states.find(c.Name());
        return it == m_states.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> m_seconds;
    std::map<std::string, double> m_states;
};

} // namespace

int main(int argc, char** argv)
{
    // The same work in every variant: map 1 whole, and the first 16384 states
    // of a map near the pool's limit and of one that fills it.
    const std::vector<std::pair<int, uint32_t>> compared = {{1, SOLVER_MAX_STATES}, {9, 16384}, {20, 16384}};
    const std::vector<int> fullPools = {6, 9, 20, 92};

    std::vector<CBenchCase> cases;
    for (const auto& [nMap, nMax] : compared)
        for (const CNamedVariant& v : {PLAIN, REGION_TREE, ROW_BITS})
            cases.push_back({nMap, nMax, v});
    for (int nMap : fullPools)
        for (const CNamedVariant& v : {REGION_TREE, ROW_BITS, ROW_BITS_HELPERS})
            cases.push_back({nMap, SOLVER_MAX_STATES, v});
    for (const CBenchCase& c : cases)
        benchmark::RegisterBenchmark(c.Name().c_str(), RunSearch, c)->Unit(benchmark::kMillisecond)->UseRealTime();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nThe same work in each variant (times as many searches a second as the named one):\n");
    for (const auto& [nMap, nMax] : compared) {
        const CBenchCase plain{nMap, nMax, PLAIN}, tree{nMap, nMax, REGION_TREE}, bits{nMap, nMax, ROW_BITS};
        const double plainSeconds = reporter.Seconds(plain), treeSeconds = reporter.Seconds(tree),
                     bitsSeconds = reporter.Seconds(bits);
        if (plainSeconds <= 0 || treeSeconds <= 0 || bitsSeconds <= 0)
            continue;
        std::printf("  map %d, %.0f states: plain %.2f ms, region-tree %.3f ms, row-bits %.3f ms; "
                    "row-bits %.0fx plain, %.2fx region-tree\n",
                    nMap, reporter.States(bits), plainSeconds * 1e3, treeSeconds * 1e3, bitsSeconds * 1e3,
                    plainSeconds / bitsSeconds, treeSeconds / bitsSeconds);
    }
    std::printf("Full pools:\n");
    for (int nMap : fullPools) {
        const CBenchCase tree{nMap, SOLVER_MAX_STATES, REGION_TREE}, bits{nMap, SOLVER_MAX_STATES, ROW_BITS},
            helped{nMap, SOLVER_MAX_STATES, ROW_BITS_HELPERS};
        const double treeSeconds = reporter.Seconds(tree), bitsSeconds = reporter.Seconds(bits),
                     helpedSeconds = reporter.Seconds(helped);
        if (bitsSeconds <= 0)
            continue;
        std::printf("  map %d: %.0f states, row-bits %.1f ms, %.2f million states a second", nMap,
                    reporter.States(bits), bitsSeconds * 1e3, reporter.States(bits) / bitsSeconds / 1e6);
        if (treeSeconds > 0)
            std::printf("; region-tree %.1f ms, row-bits %.2fx region-tree", treeSeconds * 1e3,
                        treeSeconds / bitsSeconds);
        std::printf("\n");
        if (helpedSeconds > 0 && treeSeconds > 0)
            std::printf("    with %d helpers: %.1f ms, %.2fx row-bits alone, %.2fx region-tree\n",
                        CSolverVariant::MAX_HELPERS, helpedSeconds * 1e3, bitsSeconds / helpedSeconds,
                        treeSeconds / helpedSeconds);
    }
    return 0;
}
