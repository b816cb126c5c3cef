// What a map change costs the records on a large solution file: the lookup
// a load makes (from the board's index) against the scan of the whole
// buffer that the index spares the user-interface thread, and a recording,
// which rescans once. Run: bench/voskel_records_bench
//
// The buffer: 48 MiB of bytes that hold no record, then records for maps 1 to 134.

#include "board/CBoard.h"
#include "records/RecordBuffer.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<uint8_t> LargeBuffer()
{
    std::vector<uint8_t> bytes(size_t{48} << 20, 'x');
    for (int nMap = 1; nMap <= MAP_COUNT; ++nMap) {
        const std::vector<CPushEntry> entries(20, CPushEntry{1, 2, 2, 2});
        const std::vector<uint8_t> record = FormatRecord(nMap, entries, false);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

CBoard& LargeBoard()
{
    static CBoard* pBoard = [] {
        auto* p = new CBoard;
        p->SetRecordsBuffer(LargeBuffer());
        return p;
    }();
    return *pBoard;
}

void BM_LookUpOnAMapChange(benchmark::State& state)
{
    CBoard& board = LargeBoard();
    int nMap = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(board.FindRecord(nMap));
        nMap = nMap % MAP_COUNT + 1;
    }
}
BENCHMARK(BM_LookUpOnAMapChange);

void BM_ScanOfTheWholeBuffer(benchmark::State& state)
{
    const CBoard& board = LargeBoard();
    int nMap = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindRecordIn(board.m_hRecords.data(), board.m_hRecords.size(), nMap));
        nMap = nMap % MAP_COUNT + 1;
    }
}
BENCHMARK(BM_ScanOfTheWholeBuffer)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
