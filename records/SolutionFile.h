#pragma once
// Reading the solution file into the records buffer when the board is made,
// and writing it back when the board goes away. A failure shows its message
// and ends the process (exit code 1: file not found, 2: any other error).

class CBoard;

// Reads the file at pszPath whole into the board's records buffer and
// remembers the path for the write-back.
void LoadSolutionFile(CBoard& board, const char* pszPath);
// Writes the records buffer over the file if a record was added or replaced;
// otherwise the file is not even opened. Holds the records lock throughout,
// so no recording can slip in half-way.
void WriteBackSolutionFile(CBoard& board);
