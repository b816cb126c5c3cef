#pragma once
// Starting the background search after a map was loaded.

class CBoard;

// Starts one solver thread for the loaded map, below normal priority; the
// caller keeps no handle to it.
void StartSolverThread(CBoard& board);
