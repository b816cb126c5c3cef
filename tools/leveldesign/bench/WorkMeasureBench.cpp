// What the measure of a person's work costs per map: the whole push graph
// and the figures along the solution, on a small map, a mid-catalogue map and
// one of the largest graphs that still fit. Run:
// tools/leveldesign/bench/ld_work_bench
#include "WorkMeasure.h"

#include "board/Catalogue.h"

#include <benchmark/benchmark.h>

using namespace ld;

namespace {

void BM_MeasureWork(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(MeasureWork(GetCatalogueMap(n), ""));
}
BENCHMARK(BM_MeasureWork)->Arg(2)->Arg(9)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
