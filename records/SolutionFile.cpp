#include "records/SolutionFile.h"

#include "board/CBoard.h"

// Placeholder until the solution file lands: a board starts with no records
// and never writes.
void LoadSolutionFile(CBoard& board, const char* pszPath)
{
    board.m_strSolutionFile = pszPath ? pszPath : "";
    board.m_hRecords.clear();
    board.m_nRecordsLength = 0;
    board.m_bRecordsDirty = 0;
}

void WriteBackSolutionFile(CBoard&) {}
