#pragma once
// Reading the solution file into the records buffer when the board is made,
// and writing this run's records to it: at once after each recording (the
// records writer) and a last time when the board goes away. A failure at the
// start or at the end shows its message and ends the process (exit code 1:
// file not found, 2: any other error); a failure of a write during the run
// shows the same message and keeps the records for the next write.

#include "records/FileResult.h"

#include <atomic>

class CBoard;

// Reads the file at pszPath whole into the board's records buffer and
// remembers the path for the write-back.
void LoadSolutionFile(CBoard& board, const char* pszPath);

// If a record was added or replaced since the last write (otherwise the
// file is not even opened): locks the file against other games, reads it as
// it is now, applies this run's recordings to it and replaces it whole,
// atomically (a new file beside it renamed over it). Afterwards the board
// is clean, unless it recorded again meanwhile; on a failure it stays dirty.
// The records lock is held only to take this run's recordings and to mark
// them written, never while waiting for the file's lock or the disk.
// pCancel, when given and set while the write waits for the file's lock,
// gives the wait up at once (the result's errno is ECANCELED).
CFileResult WriteRecordsToFile(CBoard& board, const std::atomic<bool>* pCancel = nullptr);

// The last write, when the board goes away (and when the session asks the
// game to save): WriteRecordsToFile, and on a failure the message box and
// the end of the process with the failure's exit code.
void WriteBackSolutionFile(CBoard& board);

// The message box of a failed write during the run, with the same text and
// caption as at the end, shown without waiting for the user to close it.
void ReportWriteFailure(const CBoard& board, const CFileResult& result);
