#pragma once
// Reading the solution file into the records buffer when the board is made,
// and writing it back when the board goes away. A failure shows its message
// and ends the process (exit code 1: file not found, 2: any other error).

class CBoard;

// Reads the file at pszPath whole into the board's records buffer and
// remembers the path for the write-back.
void LoadSolutionFile(CBoard& board, const char* pszPath);
// If a record was added or replaced (otherwise the file is not even opened):
// locks the file against other games, reads it as it is now, applies this
// run's recordings to it and replaces it whole, atomically (a new file beside
// it renamed over it). Runs once: afterwards the board is clean until it
// records again. Holds the records lock throughout, so no recording can slip
// in half-way.
void WriteBackSolutionFile(CBoard& board);
