// What a generator pays per candidate for the design figures: the floor
// overlap against the whole catalogue, the blind spots, and every figure but
// the built-in search together. Run: tools/leveldesign/bench/ld_metrics_bench
#include "MapMetrics.h"

#include "board/Catalogue.h"
#include "board/MoveNotation.h"

#include <benchmark/benchmark.h>

using namespace ld;

namespace {

std::vector<std::string> Catalogue()
{
    std::vector<std::string> codes;
    for (int n = 1; n <= MAP_COUNT; ++n)
        codes.emplace_back(GetCatalogueMap(n), MAP_CELLS);
    return codes;
}

// A larger designed map as the candidate.
constexpr int CANDIDATE = 128;

void BM_OverlapWithWholeCatalogue(benchmark::State& state)
{
    const CFloorIndex index(Catalogue());
    CBoard board;
    LoadCodes(board, GetCatalogueMap(CANDIDATE));
    for (auto _ : state)
        benchmark::DoNotOptimize(index.BestOverlap(board, 0));
}
BENCHMARK(BM_OverlapWithWholeCatalogue)->Unit(benchmark::kMicrosecond);

void BM_BlindSpots(benchmark::State& state)
{
    CBoard board;
    LoadCodes(board, GetCatalogueMap(CANDIDATE));
    for (auto _ : state)
        benchmark::DoNotOptimize(FindBlindSpots(board));
}
BENCHMARK(BM_BlindSpots)->Unit(benchmark::kMicrosecond);

void BM_MeasureMapWithoutSearch(benchmark::State& state)
{
    const CFloorIndex index(Catalogue());
    CMeasureOptions options;
    options.bSearch = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(MeasureMap(GetCatalogueMap(CANDIDATE), "", &index, 0, options));
}
BENCHMARK(BM_MeasureMapWithoutSearch)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
