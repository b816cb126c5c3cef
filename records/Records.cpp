#include "board/CBoard.h"

// Placeholder until record lookup lands: no map has a record.
uint8_t CBoard::FindRecord(int)
{
    std::lock_guard<std::mutex> lock(m_recordsLock);
    m_bNoRecord = 1;
    m_bSolverRecord = 0;
    m_nRecordOffset = -1;
    return 0;
}

void CBoard::RecordSolution(const CPushList&) {}

bool CBoard::RecordSolverSolution(const CPushList&, int32_t) { return false; }

bool CBoard::CopyCurrentRecordEntries(std::vector<CPushEntry>& entries)
{
    entries.clear();
    return false;
}
