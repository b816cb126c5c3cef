// How fast the search runs in its fast form and in its plain form (a pass
// over every committed key per candidate, floods by full sweeps), on catalogue
// maps as the game loads them. The plain form's cost grows with the square of
// the states committed, so the pairs that compare the two stop at a smaller
// pool; after the usual table the program prints each pair's ratio and the
// fast form's rate on a full pool.
#include "board/CBoard.h"
#include "solver/SolverInput.h"
#include "solver/SolverSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct CBenchCase {
    int nMap;
    uint32_t nMaxStates;
    CSolverForms forms;
    std::string Name() const
    {
        const char* form = forms.bHashIndex ? (forms.bRegionFlood ? "fast" : "index+sweeps")
                                            : (forms.bRegionFlood ? "scan+region" : "plain");
        return "Search/map:" + std::to_string(nMap) + "/states:" + std::to_string(nMaxStates) + "/" + form;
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
        CSolverSearch search(input, c.forms, c.nMaxStates);
        search.InitSolver();
        benchmark::DoNotOptimize(search.SearchPushes(command));
        nStates = search.StateCount();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * nStates);
    state.counters["states"] = nStates;
}

// Keeps each benchmark's seconds per search besides printing the usual table.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            auto [it, bNew] = m_seconds.emplace(run.benchmark_name(), seconds);
            if (!bNew)
                it->second = std::min(it->second, seconds);
            const auto states = run.counters.find("states");
            if (states != run.counters.end())
                m_states[run.benchmark_name()] = states->second.value;
        }
    }
    double Seconds(const std::string& name) const
    {
        const auto it = m_seconds.find(name);
        return it == m_seconds.end() ? 0 : it->second;
    }
    double States(const std::string& name) const
    {
        const auto it = m_states.find(name);
        return it == m_states.end() ? 0 : it->second;
    }

private:
    std::map<std::string, double> m_seconds;
    std::map<std::string, double> m_states;
};

} // namespace

int main(int argc, char** argv)
{
    // Pairs on the same work: map 1 whole, and the first 16384 states of a map
    // near the pool's limit and of one that fills it.
    const std::vector<std::pair<int, uint32_t>> pairs = {{1, SOLVER_MAX_STATES}, {9, 16384}, {20, 16384}};
    const std::vector<int> fullPools = {6, 9, 20, 92};

    std::vector<CBenchCase> cases;
    for (const auto& [nMap, nMax] : pairs)
        for (const CSolverForms& forms : {CSolverForms::Plain(), CSolverForms{true, false}, CSolverForms{false, true},
                                          CSolverForms::Fast()})
            cases.push_back({nMap, nMax, forms});
    for (int nMap : fullPools)
        cases.push_back({nMap, SOLVER_MAX_STATES, CSolverForms::Fast()});
    for (const CBenchCase& c : cases)
        benchmark::RegisterBenchmark(c.Name().c_str(), RunSearch, c)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nThe same work in each form, against the plain form:\n");
    for (const auto& [nMap, nMax] : pairs) {
        const CBenchCase plain{nMap, nMax, CSolverForms::Plain()};
        const double plainSeconds = reporter.Seconds(plain.Name());
        if (plainSeconds <= 0)
            continue;
        std::printf("  map %d, %.0f states: plain %.1f ms", nMap, reporter.States(plain.Name()), plainSeconds * 1e3);
        for (const CSolverForms& forms : {CSolverForms{true, false}, CSolverForms{false, true}, CSolverForms::Fast()}) {
            const CBenchCase other{nMap, nMax, forms};
            const double seconds = reporter.Seconds(other.Name());
            if (seconds > 0) {
                const std::string name = other.Name();
                std::printf(", %s %.1fx", name.substr(name.rfind('/') + 1).c_str(), plainSeconds / seconds);
            }
        }
        std::printf("\n");
    }
    std::printf("Full pools in the fast form:\n");
    for (int nMap : fullPools) {
        const CBenchCase fast{nMap, SOLVER_MAX_STATES, CSolverForms::Fast()};
        const double seconds = reporter.Seconds(fast.Name());
        if (seconds > 0)
            std::printf("  map %d: %.0f states in %.3f s, %.2f million states a second\n", nMap,
                        reporter.States(fast.Name()), seconds, reporter.States(fast.Name()) / seconds / 1e6);
    }
    return 0;
}
