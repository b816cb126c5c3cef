#pragma once
// What one search reads of the board: the position as it was loaded. The
// search keeps its own copy so that a later load, or the player's first push,
// can never change what a running search sees.

#include "board/BoardTypes.h"

#include <cstdint>

class CBoard;

struct CSolverInput {
    char floor[GRID_COLS][GRID_ROWS] = {};   // the floor layer, dead squares marked
    char objects[GRID_COLS][GRID_ROWS] = {}; // the object layer as loaded
    uint8_t nCols = 0;
    uint8_t nRows = 0;
    uint8_t nBoxes = 0;
    int32_t nMap = 0;
    uint32_t nStops = 0; // the solver command's stop count when the position was taken
};

// Copies the board's loaded position. Called on the user-interface thread
// right after a load, before any input is handled.
CSolverInput TakeSolverInput(const CBoard& board);
