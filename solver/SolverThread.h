#pragma once
// Starting the background search after a map was loaded.

class CBoard;

// Takes the loaded position and starts one solver thread on it, below normal
// priority; the caller keeps no handle to it. Called on the user-interface
// thread after every successful load, before any input is handled.
void StartSolverThread(CBoard& board);
