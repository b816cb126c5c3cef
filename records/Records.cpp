#include "board/CBoard.h"

#include "records/RecordBuffer.h"

#include <algorithm>
#include <new>

// The records state (buffer, length, dirty flag, current-record fields) is
// shared with the solver thread: every public operation here takes
// m_recordsLock once and does its work through the helpers below, which
// expect the lock to be held (the mutex is not recursive).

namespace {

size_t RecordsLength(const CBoard& board)
{
    return std::min<size_t>(board.m_nRecordsLength, board.m_hRecords.size());
}

uint8_t FindRecordLocked(CBoard& board, int nMap)
{
    const CRecordSpot spot = FindRecordIn(board.m_hRecords.data(), RecordsLength(board), nMap);
    if (!spot.bFound) {
        board.m_bNoRecord = 1;
        board.m_bSolverRecord = 0;
        board.m_nRecordOffset = -1;
        return 0; // m_nRecordPushes keeps its old value: nobody reads it without a record
    }
    board.m_bNoRecord = 0;
    board.m_bSolverRecord = spot.bSolver ? 1 : 0;
    board.m_nRecordOffset = static_cast<int32_t>(spot.nOffset);
    board.m_nRecordPushes = spot.nPushes;
    return 1;
}

// Files list as the current map's record, following the policy: no record
// yet: append; a player record gives way to any solver list and to a shorter
// player list, which replaces it at the end of the buffer; a solver record is
// final. Returns whether the buffer changed.
bool FileRecordLocked(CBoard& board, const CPushList& list, bool bSolver)
{
    const int nMap = board.m_nMap;
    if (nMap < 1 || nMap > MAP_COUNT)
        return false;
    if (std::any_of(list.begin(), list.end(), [](const auto& p) { return p == nullptr; }))
        return false;
    if (list.size() > RECORDS_MAX_LENGTH / 4)
        return false;

    // The record is looked up afresh rather than trusted from the fields, so
    // that the buffer is cut only where a record really stands.
    const size_t nLength = RecordsLength(board);
    const CRecordSpot spot = FindRecordIn(board.m_hRecords.data(), nLength, nMap);
    if (spot.bFound) {
        if (spot.bSolver)
            return false;
        if (!bSolver && list.size() >= spot.nPushes)
            return false;
    }
    const size_t nOld = spot.bFound ? spot.nEnd - spot.nOffset : 0;

    std::vector<uint8_t>& buffer = board.m_hRecords;
    try {
        const std::vector<uint8_t> record = FormatRecord(nMap, list, bSolver);
        const size_t nNewLength = nLength - nOld + record.size();
        if (nNewLength > RECORDS_MAX_LENGTH)
            return false;
        // Take all the memory first: if it cannot be had, nothing has changed.
        buffer.reserve(std::max(nLength, nNewLength));
        buffer.resize(nLength);
        if (spot.bFound) // the records after the old one close the gap, in their order
            buffer.erase(buffer.begin() + static_cast<ptrdiff_t>(spot.nOffset),
                         buffer.begin() + static_cast<ptrdiff_t>(spot.nEnd));
        buffer.insert(buffer.end(), record.begin(), record.end());
    } catch (const std::bad_alloc&) {
        return false; // the list is dropped; buffer and fields are as they were
    }
    board.m_nRecordsLength = static_cast<uint32_t>(buffer.size());
    board.m_bRecordsDirty = 1;
    board.m_nRecordPushes = static_cast<uint32_t>(list.size());
    // The fields describe the new record before anyone reads them or records again.
    FindRecordLocked(board, nMap);
    return true;
}

} // namespace

uint8_t CBoard::FindRecord(int nMap)
{
    std::lock_guard<std::mutex> lock(m_recordsLock);
    return FindRecordLocked(*this, nMap);
}

void CBoard::RecordSolution(const CPushList& list)
{
    std::lock_guard<std::mutex> lock(m_recordsLock);
    // The board's own push history is the player's completion; any other list is the solver's.
    FileRecordLocked(*this, list, &list != &m_pushHistory);
}

bool CBoard::RecordSolverSolution(const CPushList& list, int32_t nMap)
{
    std::lock_guard<std::mutex> lock(m_recordsLock);
    // LoadMap changes m_nMap under this lock, after asking the search to stop;
    // the destructor asks it to stop before the write-back. A search that was
    // told to stop, or whose map is gone, records nothing.
    if (m_nSolverCommand.load() == SOLVER_CMD_STOP || m_nMap != nMap)
        return false;
    return FileRecordLocked(*this, list, true);
}

bool CBoard::CopyCurrentRecordEntries(std::vector<CPushEntry>& entries)
{
    std::lock_guard<std::mutex> lock(m_recordsLock);
    entries.clear();
    const size_t nLength = RecordsLength(*this);
    if (m_bNoRecord || m_nRecordOffset < 0 || static_cast<size_t>(m_nRecordOffset) >= nLength)
        return false;
    CopyRecordEntries(m_hRecords.data(), nLength, static_cast<size_t>(m_nRecordOffset), m_nRecordPushes, entries);
    return true;
}
