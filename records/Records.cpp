#include "board/CBoard.h"

#include "records/RecordBuffer.h"
#include "records/RecordsWriter.h"

#include <algorithm>
#include <new>

// The records state (buffer, length, dirty flag, current-record fields) is
// shared with the solver thread: every public operation here takes
// m_recordsLock once and does its work through the helpers below, which
// expect the lock to be held (the mutex is not recursive).

namespace {

size_t RecordsLength(const CBoard& board)
{
    return board.m_hRecords.size();
}

void IndexLocked(CBoard& board)
{
    board.m_nIndexedLength = RecordsLength(board);
    IndexRecordsIn(board.m_hRecords.data(), board.m_nIndexedLength, board.m_recordIndex);
}

// Whether the index entry still describes bytes that stand in the buffer: a
// buffer changed behind the board's back (nothing in the game does it) is
// indexed again rather than read at stale places.
bool SpotStands(const CBoard& board, const CRecordSpot& spot)
{
    const size_t nLength = RecordsLength(board);
    if (board.m_nIndexedLength != nLength)
        return false;
    if (!spot.bFound)
        return true;
    const uint8_t* p = board.m_hRecords.data();
    return spot.nClose < nLength && spot.nOffset < spot.nBracket && spot.nBracket < spot.nClose &&
           p[spot.nOffset] == 'M' && (p[spot.nBracket] == '[' || p[spot.nBracket] == '{') &&
           (p[spot.nClose] == ']' || p[spot.nClose] == '}');
}

CRecordSpot LookUpLocked(CBoard& board, int nMap)
{
    if (nMap < 1 || nMap > MAP_COUNT)
        return CRecordSpot{};
    if (!SpotStands(board, board.m_recordIndex[static_cast<size_t>(nMap)]))
        IndexLocked(board);
    return board.m_recordIndex[static_cast<size_t>(nMap)];
}

uint8_t FindRecordLocked(CBoard& board, int nMap)
{
    const CRecordSpot spot = LookUpLocked(board, nMap);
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

// Files a recording by the policy of FileRecordIn and keeps it in the run's
// recordings for the write-back. The current-record fields follow when it is
// the loaded map's. Returns whether the buffer changed.
bool FileRecordingLocked(CBoard& board, CRecording recording)
{
    try {
        // Room for the run's recordings first, so that a recording in the
        // buffer is never missing from them.
        board.m_recordings.reserve(board.m_recordings.size() + 1);
    } catch (const std::bad_alloc&) {
        return false; // the recording is dropped; buffer and fields are as they were
    }
    CRecordIndex index;
    if (!FileRecordIn(board.m_hRecords, RecordsLength(board), recording, &index))
        return false;
    board.m_recordIndex = index;
    board.m_nIndexedLength = board.m_hRecords.size();

    // The map's latest recording stands for all of its earlier ones: the
    // policy only ever lets a record give way to a better one.
    const int nMap = recording.nMap;
    const uint32_t nPushes = static_cast<uint32_t>(recording.entries.size());
    auto& recordings = board.m_recordings;
    recordings.erase(
        std::remove_if(recordings.begin(), recordings.end(), [nMap](const CRecording& r) { return r.nMap == nMap; }),
        recordings.end());
    recordings.push_back(std::move(recording));

    board.m_bRecordsDirty = 1;
    ++board.m_nRecordingCount;
    if (nMap == board.m_nMap) {
        board.m_nRecordPushes = nPushes;
        // The fields describe the new record before anyone reads them or records again.
        FindRecordLocked(board, nMap);
    }
    if (board.m_pRecordsWriter != nullptr)
        board.m_pRecordsWriter->Wake(); // to the file at once, off this thread
    return true;
}

// Files list as the current map's record (see FileRecordingLocked).
bool FileRecordLocked(CBoard& board, const CPushList& list, bool bSolver)
{
    if (std::any_of(list.begin(), list.end(), [](const auto& p) { return p == nullptr; }))
        return false;
    CRecording recording;
    try {
        recording.nMap = board.m_nMap;
        recording.bSolver = bSolver;
        recording.entries.reserve(list.size());
        for (const auto& pEntry : list)
            recording.entries.push_back(*pEntry);
    } catch (const std::bad_alloc&) {
        return false; // the list is dropped; buffer and fields are as they were
    }
    return FileRecordingLocked(board, std::move(recording));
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

void CBoard::SetRecordsBuffer(std::vector<uint8_t> bytes)
{
    std::lock_guard<std::mutex> lock(m_recordsLock);
    m_hRecords.swap(bytes);
    IndexLocked(*this);
}

bool CBoard::FileRecordings(const std::vector<CRecording>& recordings)
{
    std::lock_guard<std::mutex> lock(m_recordsLock);
    bool bChanged = false;
    for (const CRecording& recording : recordings)
        bChanged = FileRecordingLocked(*this, recording) || bChanged;
    return bChanged;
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
