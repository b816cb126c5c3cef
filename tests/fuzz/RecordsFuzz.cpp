// Fuzz target: record lookup, recording and the copy for a replay on an
// arbitrary records buffer, as a damaged solution file would hand them over.
//
// Input: byte 0 picks the map, byte 1 holds four 2-bit operations, byte 2 the
// list lengths; the rest is the records buffer. Besides the sanitizers'
// checks, every step checks the records state for consistency and aborts
// when it is not.

#include "board/CBoard.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void Check(bool bOk, const char* what)
{
    if (!bOk) {
        std::fprintf(stderr, "records state broken: %s\n", what);
        std::abort();
    }
}

CPushList MakeList(size_t n, uint8_t seed)
{
    CPushList list;
    for (size_t i = 0; i < n; ++i) {
        const int b = seed + static_cast<int>(i);
        list.push_back(std::make_unique<CPushEntry>(
            CPushEntry{int8_t(b % 20), int8_t(b % 16), int8_t((b + 1) % 20), int8_t((b + 3) % 16)}));
    }
    return list;
}

void CheckConsistent(CBoard& board)
{
    Check(board.m_nRecordsLength == board.m_hRecords.size(), "length differs from the buffer");
    std::vector<CPushEntry> entries;
    if (board.CopyCurrentRecordEntries(entries)) {
        Check(board.m_bNoRecord == 0, "entries copied without a record");
        Check(entries.size() <= board.m_nRecordPushes, "more entries than the record holds");
        Check(entries.size() * 4 < board.m_hRecords.size() + 1, "entries beyond the buffer");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < 3)
        return 0;
    // Small map numbers most of the time, so that the buffer's digits hit them.
    const int nMap = pData[0] < 200 ? 1 + pData[0] % 13 : 1 + pData[0] % MAP_COUNT;
    const uint8_t ops = pData[1];
    const uint8_t lengths = pData[2];

    CBoard board;
    board.m_hRecords.assign(pData + 3, pData + nSize);
    board.m_nRecordsLength = static_cast<uint32_t>(board.m_hRecords.size());
    board.m_nSolverCommand.store(SOLVER_CMD_RUN);
    {
        std::lock_guard<std::mutex> lock(board.m_recordsLock);
        board.m_nMap = nMap;
    }
    board.FindRecord(nMap);
    CheckConsistent(board);

    for (int k = 0; k < 4; ++k) {
        const int op = (ops >> (2 * k)) & 3;
        const size_t n = ((lengths >> (2 * k)) & 3) * 3 + (k & 1); // 0..10 pushes
        const std::vector<uint8_t> before = board.m_hRecords;
        board.FindRecord(nMap);
        const bool bHadSolverRecord = !board.m_bNoRecord && board.m_bSolverRecord;
        const bool bHadRecord = !board.m_bNoRecord;
        const uint32_t nHadPushes = board.m_nRecordPushes;

        bool bMayChange = false;
        switch (op) {
        case 0: // a completion by the player
            board.m_pushHistory = MakeList(n, pData[0]);
            board.RecordSolution(board.m_pushHistory);
            bMayChange = !bHadSolverRecord && (!bHadRecord || n < nHadPushes);
            break;
        case 1: { // the solver's list, the way the extraction hands it in
            const CPushList list = MakeList(n, ops);
            board.RecordSolution(list);
            bMayChange = !bHadSolverRecord;
            break;
        }
        case 2: { // the solver's own way in
            const CPushList list = MakeList(n, lengths);
            board.RecordSolverSolution(list, nMap);
            bMayChange = !bHadSolverRecord;
            break;
        }
        default: // another map's lookup, as a load does
            board.FindRecord(1 + (n * 31 + ops) % MAP_COUNT);
            board.FindRecord(nMap);
            break;
        }
        CheckConsistent(board);
        if (!bMayChange)
            Check(board.m_hRecords == before, "a dropped list changed the buffer");
        else if (board.m_hRecords != before)
            Check(board.m_bRecordsDirty == 1 && board.m_bNoRecord == 0, "a recording left no record behind");
    }
    return 0;
}
