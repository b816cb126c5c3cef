#pragma once
// Reading the solution file into the records buffer when the board is made,
// and writing it back when the board goes away. A failure shows its message
// and ends the process (exit code 1: file not found, 2: any other error).

class CBoard;

void LoadSolutionFile(CBoard& board, const char* pszPath);
void WriteBackSolutionFile(CBoard& board);
